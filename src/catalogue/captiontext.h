#pragma once

#include <string>
#include <string_view>

// Names derived from list captions and category entries. They use no state and never fail.

// The caption's text before the first "(" less trailing spaces; the first character always stays.
std::string GetEngineSection(std::string_view caption);

// A category entry is value, "~", one separator character and caption.
std::string GetCategoryValue(std::string_view entry);
std::string GetCategoryCaption(std::string_view entry);

// A caption holding the word "Category" (capital C) marks an engine whose form takes an
// engine category of its own.
bool isCategoryCaption(std::string_view caption);
