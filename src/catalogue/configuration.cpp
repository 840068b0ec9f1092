#include "catalogue/configuration.h"

ConfigurationLists ReadConfigurationLists(const TIniFile &configuration)
{
    return {ReadChoiceList(configuration, "Category", "NumOfCategories"),
            ReadChoiceList(configuration, "Language", "NumOfLanguages"),
            ReadChoiceList(configuration, "Country", "NumOfCountries")};
}
