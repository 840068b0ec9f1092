#pragma once

#include <string>
#include <string_view>

// Why the text cannot be an address, for the user ("it holds a space"): a blank, a control
// character, a quote or another character that no URI may hold (RFC 3986); empty when it holds
// none. Characters outside ASCII are left to the address's ASCII form.
std::string forbiddenAddressCharacter(std::string_view text);

// The text as a message names an address: the characters no URI may hold percent-encoded, so
// that none of them can move a terminal's cursor, split a line or end a field.
std::string shownAddress(std::string_view text);

// The host of an address, or of a site named by its host alone ("www.example.com"), in lower
// case.
std::string addressHost(const std::string &address);

// The address ending in "/", as the base of the addresses below it.
std::string withSlash(const std::string &address);

// The address as it travels: an address typed with other than ASCII characters gets its host
// in IDNA and the rest percent-encoded as UTF-8; an ASCII address stays as typed.
std::string asciiAddress(const std::string &address);
