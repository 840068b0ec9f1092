/*
 * Reports the stages of a request as one-line messages, each replacing the one before. The two
 * data handlers read the client's byte counters at the moment they run.
 */
#include "app/mainwindow.h"

#include "platform/ansi.h"

// The client's events only write the status text of the Report page.

void TFormMain::HttpCli1Command(std::string &line)
{
    // The command line arrives as narrow text and must be converted before the label can show it.
    ui.LabelStatus->setText(ansi::toUnicode(line));
}

void TFormMain::HttpCli1HeaderBegin()
{
    ui.LabelStatus->setText(QStringLiteral("Receiving HTTP header"));
}

void TFormMain::HttpCli1SendBegin()
{
    ui.LabelStatus->setText(QStringLiteral("Sending HTTP request"));
}

void TFormMain::HttpCli1SendData()
{
    ui.LabelStatus->setText(QStringLiteral("Sending %1 bytes data").arg(HttpCli1.SentCount()));
}

void TFormMain::HttpCli1DocBegin()
{
    ui.LabelStatus->setText(QStringLiteral("Receiving HTTP response"));
}

void TFormMain::HttpCli1DocData()
{
    ui.LabelStatus->setText(QStringLiteral("Receiving %1 bytes data ").arg(HttpCli1.RcvdCount()));
}

void TFormMain::HttpCli1RequestDone()
{
    ui.LabelStatus->setText(QStringLiteral("Request done"));
}
