#pragma once

#include "catalogue/numberedlist.h"

// The three lists of the configuration file, each with the entry its Default names.
struct ConfigurationLists {
    ChoiceList categories;
    ChoiceList languages;
    ChoiceList countries;
};

ConfigurationLists readConfigurationLists(const TIniFile &configuration);
