#include "app/mainwindow.h"

#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "platform/ansi.h"

namespace {

void fillChoiceList(QComboBox *box, const TIniFile &ini, std::string_view section, std::string_view countKey)
{
    const ChoiceList list = ReadChoiceList(ini, section, countKey);
    for (const auto &entry : list.entries)
        box->addItem(ansi::toUnicode(entry));
    box->setCurrentIndex(list.selected);
}

} // namespace

void TFormMain::ReadConfiguration()
{
    const TIniFile ini(GetAppDir() + QStringLiteral("Config.ini"));
    fillChoiceList(ui.ComboCategory, ini, "Category", "NumOfCategories");
    fillChoiceList(ui.ComboLanguage, ini, "Language", "NumOfLanguages");
    fillChoiceList(ui.ComboCountry, ini, "Country", "NumOfCountries");
}
