#pragma once

#include <string>

// The key text of the project information, and the 16-character XXTEA key made from it.
class EncryptKey {
public:
    explicit EncryptKey(std::string key) : _key(std::move(key)) {}

    // Characters 0-7, "-", 8-11, "-", 12-13; a shorter text gives what it has.
    std::string XxTeaKey() const;
    const std::string& ToString() const { return _key; }

private:
    std::string _key;
};
