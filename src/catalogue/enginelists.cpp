/*
 * Fills the main window's two engine lists from Zentaporix.ini: the automatic engines as checkable
 * items, all checked at first, and the manual ones as plain captions.
 */
#include "app/mainwindow.h"

#include "catalogue/inifile.h"
#include "catalogue/numberedlist.h"
#include "platform/ansi.h"

void TFormMain::LoadEngineLists()
{
    const TIniFile ini(GetAppDir() + QStringLiteral("Zentaporix.ini"));

    const auto automatic = ReadNumberedList(ini, "ListOfSites", "NumberOfSites");
    for (std::size_t position = 0; position < automatic.size(); ++position) {
        auto *item = new QListWidgetItem(ansi::toUnicode(automatic[position]), ui.ListBoxEngine);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // FEngineCategory runs parallel to the list by position; engines beyond its size are still
        // listed but get no entry there.
        if (position < FEngineCategory.size())
            FEngineCategory[position] = 0;
    }

    for (const auto &caption : ReadNumberedList(ini, "ManualSubmit", "NumberOfSites"))
        ui.ListBoxManual->addItem(ansi::toUnicode(caption));
}
