#pragma once

#include "catalogue/inifile.h"
#include "submit/siteinfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reads the limit suffix after the closing "%" (closingPosition counts from 1 and is the
// value's length plus 1 when there is no closing "%"). Each limit is assigned only when
// its text is present; a text that is no number gives 0.
void ParseFieldLimits(std::string_view value, std::size_t closingPosition, std::int32_t &charLimit,
                      std::int32_t &wordLimit);

// One catalogue value turned into the text that is sent: a literal unchanged, a
// placeholder replaced by the site value it names (empty for an unknown name). The engine
// category is asked for only when the value names it.
std::string expandPlaceholder(std::string_view value, const SiteValues &site,
                              const std::function<std::string()> &engineCategory);

// The engine's category value: entry `choice` of its category file, or, when the choice
// is 0, the entry that the file maps the main category to (key 0 when none is selected).
std::string engineCategoryValue(const TIniFile &categoryFile, std::uint8_t choice, int mainCategoryPosition);

// The category value of the engine at engineIndex of the automatic list for the site, from
// the engine's category file; empty when it has none.
std::string categoryOfEngine(const SiteValues &site, int engineIndex, const std::optional<QString> &categoryFile);
