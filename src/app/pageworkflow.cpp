/*
 * Moves the user between the pages by setting the page control's index, and answers the Exit and
 * Help contents menu items. The Manual Submit page is entered from the Report page and leads back
 * to it.
 */
#include "app/mainwindow.h"

#include "app/applicationinfo.h"
#include "platform/desktopservices.h"

namespace {

// The values are tab indexes, so they must follow the order of the tabs.
enum Page { SiteInfoPage = 0, SubmitSitePage = 1, ReportPage = 2, ManualSubmitPage = 3 };

} // namespace

void TFormMain::BitBtnNextSiteClick()
{
    ui.PageControl->setCurrentIndex(SubmitSitePage);
}

void TFormMain::BitBtn2Click()
{
    ui.PageControl->setCurrentIndex(SiteInfoPage);
}

void TFormMain::BitBtnSubmit1Click()
{
    // The Report page comes up before the question, so a run shows its progress there and a
    // refusal leaves the user there.
    ui.PageControl->setCurrentIndex(ReportPage);
    if (DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Question,
                                                QStringLiteral("Zentaporix"),
                                                QStringLiteral("Do you want to submit your Web site now?")))
        SubmitSite();
}

void TFormMain::BitBtn11Click()
{
    ui.PageControl->setCurrentIndex(SubmitSitePage);
}

void TFormMain::BitBtn12Click()
{
    ui.PageControl->setCurrentIndex(ManualSubmitPage);
}

void TFormMain::BitBtn14Click()
{
    ui.PageControl->setCurrentIndex(ReportPage);
}

void TFormMain::Exit1Click()
{
    close();
}

void TFormMain::Helpcontents1Click()
{
    DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Notice, ApplicationTitle(),
                                            QStringLiteral("This feature has not been implemented in this beta version"));
}
