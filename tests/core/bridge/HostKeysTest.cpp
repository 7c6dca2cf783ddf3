#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/bridge/MobileConst.h"

using namespace MobileApp;

namespace {

// The keys the Java host answers, name to text, read from its source: the host holds them in the
// clear, the game enciphered, and this is where the two lists meet.
std::map<std::string, std::string> HostKeys() {
    std::ifstream file(KLONDIKE_SOURCE_DIR "/host/src/klondike/host/Keys.java");
    const std::regex field(R"(static\s+final\s+String\s+(\w+)\s*=\s*"([^"]*)\"\s*;)");
    std::map<std::string, std::string> keys;
    for (std::string line; std::getline(file, line);) {
        std::smatch m;
        if (std::regex_search(line, m, field)) keys.emplace(m[1], m[2]);
    }
    return keys;
}

std::set<std::string> GameKeys() {
    std::set<std::string> keys;
    for (const auto& [n, enciphered] : MobileConst::Data) keys.insert(MobileConst::Decrypt(enciphered));
    return keys;
}

TEST(HostKeysTest, EveryKeyOfTheHostIsInTheGameTableUnderItsOwnName) {
    const auto host = HostKeys();
    ASSERT_FALSE(host.empty()) << "no keys read from Keys.java";
    const auto game = GameKeys();
    for (const auto& [name, text] : host) {
        EXPECT_EQ(name, text) << "the host's key " << name << " holds another text";
        EXPECT_TRUE(game.count(text)) << "the game's key table has no " << text;
    }
}

}  // namespace
