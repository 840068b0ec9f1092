#pragma once

#include "catalogue/inifile.h"
#include "submit/enginerequest.h"
#include "submit/protocol.h"
#include "submit/siteinfo.h"

#include <functional>
#include <optional>
#include <string>

// What an engine's form becomes: the request of the engine's section of the catalogue, its
// form values filled from the site; a GET of the action address with the form data as its
// query, a POST of the form data to it, or nothing sent when the method is neither. Nothing
// when the section has no Action or no Method, which leaves the engine out.
// Field names and values are form encoded in the engine's charset (Charset=UTF-8, else the
// Windows code page); the engine category is asked for only when a value names it.
std::optional<EngineRequest> buildFormRequest(const TIniFile &catalogue, const std::string &engineSection,
                                              const SiteValues &site,
                                              const std::function<std::string()> &engineCategory);

// The turn of an engine whose section describes a form; nothing when the section leaves it out.
std::optional<EngineTurn> formTurn(const TIniFile &catalogue, const std::string &engineSection, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory);
