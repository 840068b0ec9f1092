#include "app/mainwindow.h"

#include "desktop/desktopservices.h"
#include "platform/text.h"
#include "ui_mainwindow.h"

#include <QFileInfo>

namespace {

const QString kSiteFileFilter = QStringLiteral("Zentaporix files (*.ZPX *.zpx)");

// The control that shows each text of the site info; the IndexNow key has none.
const std::pair<std::string SiteInfo::*, QLineEdit * Ui::TFormMain::*> kTextControls[] = {
    {&SiteInfo::url, &Ui::TFormMain::EditURL},           {&SiteInfo::title, &Ui::TFormMain::EditTitle},
    {&SiteInfo::keywords, &Ui::TFormMain::EditKeywords}, {&SiteInfo::name, &Ui::TFormMain::EditName},
    {&SiteInfo::email, &Ui::TFormMain::EditEmail},       {&SiteInfo::company, &Ui::TFormMain::EditCompany},
    {&SiteInfo::address, &Ui::TFormMain::EditAddress},   {&SiteInfo::city, &Ui::TFormMain::EditCity},
    {&SiteInfo::state, &Ui::TFormMain::EditState},       {&SiteInfo::zipCode, &Ui::TFormMain::EditZipCode},
    {&SiteInfo::phone, &Ui::TFormMain::EditPhone},       {&SiteInfo::fax, &Ui::TFormMain::EditFax},
};

const std::pair<int SiteInfo::*, QComboBox * Ui::TFormMain::*> kPositionControls[] = {
    {&SiteInfo::categoryPosition, &Ui::TFormMain::ComboCategory},
    {&SiteInfo::languagePosition, &Ui::TFormMain::ComboLanguage},
    {&SiteInfo::countryPosition, &Ui::TFormMain::ComboCountry},
};

// A position beyond the list selects nothing; the program's selection fires no event.
void selectPosition(QComboBox *box, int position)
{
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

QString withDefaultExtension(const QString &fileName)
{
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".ZPX") : fileName;
}

} // namespace

SiteInfo TFormMain::currentSiteInfo() const
{
    SiteInfo site;
    for (const auto &[text, edit] : kTextControls)
        site.*text = text::fromQString((ui.get()->*edit)->text());
    for (const auto &[position, box] : kPositionControls)
        site.*position = (ui.get()->*box)->currentIndex();
    site.description = text::fromQString(ui->MemoDescription->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    site.indexNowKey = m_indexNowKey;
    site.engineCategory = FEngineCategory;
    return site;
}

void TFormMain::showSiteInfo(const SiteInfo &site)
{
    for (const auto &[text, edit] : kTextControls)
        (ui.get()->*edit)->setText(text::toQString(site.*text));
    for (const auto &[position, box] : kPositionControls)
        selectPosition(ui.get()->*box, site.*position);
    ui->MemoDescription->setPlainText(
        text::toQString(site.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_indexNowKey = site.indexNowKey;
    FEngineCategory = site.engineCategory;
    // The category box shows the highlighted engine's choice of the info just shown.
    ListBoxEngineClick();
}

std::vector<std::string> TFormMain::engineCaptions() const
{
    std::vector<std::string> captions;
    for (int position = 0; position < ui->ListBoxEngine->count(); ++position)
        captions.push_back(text::fromQString(ui->ListBoxEngine->item(position)->text()));
    return captions;
}

void TFormMain::SaveSiteInfo(const QString &fileName)
{
    writeSiteFile(fileName, currentSiteInfo(), engineCaptions());
}

void TFormMain::LoadSiteInfo(const QString &fileName)
{
    showSiteInfo(readSiteFile(fileName, engineCaptions()));
}

void TFormMain::New1Click()
{
    for (const auto &[text, edit] : kTextControls)
        (ui.get()->*edit)->clear();
    ui->EditURL->setText(QStringLiteral("http://"));
    ui->MemoDescription->clear();
    m_indexNowKey.clear();
}

void TFormMain::BitBtnLoadSiteClick()
{
    const QString chosen = DesktopServices::instance().openFileName(this, QStringLiteral("Load Site Info"),
                                                                    m_openDialogFileName, kSiteFileFilter);
    if (chosen.isEmpty())
        return;
    m_openDialogFileName = withDefaultExtension(chosen);
    LoadSiteInfo(m_openDialogFileName);
}

void TFormMain::BitBtnSaveSiteClick()
{
    const QString proposed = m_openDialogFileName.isEmpty() ? m_saveDialogFileName : m_openDialogFileName;
    const QString chosen =
        DesktopServices::instance().saveFileName(this, QStringLiteral("Save Site Info"), proposed, kSiteFileFilter);
    if (chosen.isEmpty())
        return;
    m_saveDialogFileName = withDefaultExtension(chosen);
    SaveSiteInfo(m_saveDialogFileName);
}
