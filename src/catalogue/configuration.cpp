/*
 * Reads the three choice lists from one file, each from its own section and count key.
 */
#include "catalogue/configuration.h"

ConfigurationLists readConfigurationLists(const TIniFile &configuration)
{
    return {readChoiceList(configuration, "Category", "NumOfCategories"),
            readChoiceList(configuration, "Language", "NumOfLanguages"),
            readChoiceList(configuration, "Country", "NumOfCountries")};
}
