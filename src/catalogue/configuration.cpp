#include "app/mainwindow.h"

#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "platform/ansi.h"

namespace {

// Fills the box and selects the entry that the section's 1-based Default names, or none.
void fillChoiceList(QComboBox *box, const TIniFile &ini, std::string_view section, std::string_view countKey)
{
    const auto entries = ReadNumberedList(ini, section, countKey);
    for (const auto &entry : entries)
        box->addItem(ansi::toUnicode(entry));
    const int selected = ini.ReadInteger(section, "Default", 0);
    const bool valid = selected >= 1 && static_cast<std::size_t>(selected) <= entries.size();
    box->setCurrentIndex(valid ? selected - 1 : -1);
}

} // namespace

void TFormMain::ReadConfiguration()
{
    const TIniFile ini(GetAppDir() + QStringLiteral("Config.ini"));
    fillChoiceList(ui.ComboCategory, ini, "Category", "NumOfCategories");
    fillChoiceList(ui.ComboLanguage, ini, "Language", "NumOfLanguages");
    fillChoiceList(ui.ComboCountry, ini, "Country", "NumOfCountries");
}
