#pragma once

#include <string>
#include <string_view>

// The file name of a bundle: 32 lower-case hexadecimal digits of the 128-bit FNV-1a hash of its
// label, so a bundle keeps its name from build to build.
std::string BundleFileName(std::string_view label);

// The text with every character that cannot stand in a C++ name turned into "_".
std::string Identifier(std::string_view text);

// The group, bundle, folders and asset name joined by "_", as an identifier.
std::string RecordName(std::string_view group, std::string_view bundle, std::string_view folder, std::string_view name);
