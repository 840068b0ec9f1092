#include "app/mainwindow.h"

#include "app/applicationinfo.h"
#include "platform/desktopservices.h"

#include <QDir>
#include <QFileInfo>

namespace {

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

// The application's help file lies at a fixed path that only some machines have; the copy
// shipped in the program directory stands in for it everywhere else.
void TFormMain::ShowHelpTopic(int context)
{
    const QString fixedFile = ApplicationHelpFile();
    const QString shippedFile = GetAppDir() + QStringLiteral("Zentaporix.hlp");
    QString helpFile;
    if (QDir::isAbsolutePath(fixedFile) && QFileInfo::exists(fixedFile))
        helpFile = fixedFile;
    else if (QFileInfo::exists(shippedFile))
        helpFile = shippedFile;
    if (helpFile.isEmpty()) {
        DesktopServices::instance().showMessage(this, DesktopServices::MessageKind::Notice, ApplicationTitle(),
                                                QStringLiteral("Cannot find the help file %1").arg(shippedFile));
        return;
    }
    DesktopServices::instance().showHelpTopic(this, helpFile, context);
}
