/*
 * Puts the controls of the main window and its four pages into nested Qt layouts. Two helpers
 * build the pieces that recur, a row of widgets and a column of buttons, and one method joins
 * these with grids and boxes from the window's central widget down to each page. Widths, heights
 * and font metrics are read once, while it runs, so the controls must exist and have their final
 * font by then. A last pass over the page control sets the spacing of the layouts built before it.
 */
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>

// The pages are drawn at fixed places; here they get layouts, so that the window can grow
// and any font fits. Each control keeps its place relative to the others: the lists, the
// description, the report grid and the banner strip take what room there is.
namespace {

// The layout comes back without a parent, so the caller has to add it to another layout, which
// then owns it. With stretchAfter the widgets stay together at the left and the spare width goes
// behind them.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretchAfter = false)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretchAfter)
        layout->addStretch();
    return layout;
}

// A column of buttons; nullptr stands for a gap, and the stretch for the room that grows.
QVBoxLayout *buttonColumn(std::initializer_list<QWidget *> buttons, int stretchBefore)
{
    auto *column = new QVBoxLayout;
    // Gaps count as positions too, so stretchBefore is an index into the list as written, nullptr
    // entries included.
    int position = 0;
    for (QWidget *button : buttons) {
        // For five entries and stretchBefore 4, the stretch comes before the last one and pushes
        // it to the bottom; with 0 the whole column sits at the bottom.
        if (position++ == stretchBefore)
            column->addStretch();
        if (button)
            column->addWidget(button);
        else
            column->addSpacing(6);
    }
    // After the loop position equals the number of entries, so an index at or past the end puts
    // the stretch last and keeps the buttons at the top.
    if (stretchBefore >= position)
        column->addStretch();
    return column;
}

} // namespace

// Can run only once for a window: a Qt widget that already has a layout does not take a second
// one.
void TFormMain::layOutPages()
{
    auto *central = new QVBoxLayout(ui->centralwidget);
    central->setContentsMargins(0, 0, 2, 2);
    central->setSpacing(1);
    // Fixes the strip at the height it has now, before the new layout can resize it; the stretch
    // factor of 1 given to the pages below then hands them the extra height.
    ui->Panel1->setFixedHeight(ui->Panel1->height());
    auto *banner = new QHBoxLayout(ui->Panel1);
    banner->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the image centred.
    banner->addStretch();
    banner->addWidget(ui->AdImage1);
    banner->addStretch();
    central->addWidget(ui->Panel1);
    auto *pages = new QHBoxLayout;
    pages->setContentsMargins(4, 0, 0, 0);
    pages->addWidget(ui->PageControl);
    central->addLayout(pages, 1);

    // Site Info
    auto *site = new QGridLayout(ui->GroupBox1);
    // Labels go in columns 0 and 2 and their fields in 1 and 3; a field that needs the full width
    // spans columns 1 to 3.
    site->addWidget(ui->LabelURL, 0, 0);
    site->addWidget(ui->EditURL, 0, 1);
    site->addWidget(ui->LabelTitle, 0, 2);
    site->addWidget(ui->EditTitle, 0, 3);
    site->addWidget(ui->LabelDescription, 1, 0, Qt::AlignTop);
    site->addWidget(ui->MemoDescription, 1, 1, 1, 3);
    site->addWidget(ui->LabelKeywords, 2, 0);
    site->addWidget(ui->EditKeywords, 2, 1, 1, 3);
    site->addWidget(ui->LabelCategory, 3, 0);
    site->addWidget(ui->ComboCategory, 3, 1);
    site->addWidget(ui->LabelLanguage, 3, 2);
    site->addWidget(ui->ComboLanguage, 3, 3);
    site->addWidget(ui->LabelPages, 4, 0);
    site->addLayout(row({ui->EditPages, ui->BitBtnPages}), 4, 1);
    site->addWidget(ui->LabelPageCount, 4, 2, 1, 2);
    site->addLayout(row({ui->CheckChangedOnly, ui->BitBtnForget}, true), 5, 1, 1, 3);
    // Room for two lines of text and 12 pixels more: with a line spacing of 16 that is 44.
    ui->MemoDescription->setMinimumHeight(2 * ui->MemoDescription->fontMetrics().lineSpacing() + 12);
    // Only the description's row takes extra height, while the two field columns share extra width
    // equally.
    site->setRowStretch(1, 1);
    site->setColumnStretch(1, 1);
    site->setColumnStretch(3, 1);
    site->setVerticalSpacing(3);

    auto *contact = new QGridLayout(ui->GroupBox2);
    const std::pair<QWidget *, QWidget *> contactRows[][2] = {
        {{ui->LabelName, ui->EditName}, {ui->LabelCompany, ui->EditCompany}},
        {{ui->LabelEmail, ui->EditEmail}, {ui->LabelAddress, ui->EditAddress}},
        {{ui->LabelCity, ui->EditCity}, {ui->LabelState, ui->EditState}},
        {{ui->LabelCountry, ui->ComboCountry}, {ui->LabelZipCode, ui->EditZipCode}},
        {{ui->LabelPhone, ui->EditPhone}, {ui->LabelFax, ui->EditFax}},
    };
    for (int line = 0; line < static_cast<int>(std::size(contactRows)); ++line) {
        for (int side = 0; side < 2; ++side) {
            contact->addWidget(contactRows[line][side].first, line, 2 * side);
            contact->addWidget(contactRows[line][side].second, line, 2 * side + 1);
        }
    }
    contact->setColumnStretch(1, 1);
    contact->setColumnStretch(3, 1);
    contact->setVerticalSpacing(3);
    // An international number fits its box.
    for (QWidget *number : {ui->EditPhone, ui->EditFax})
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("+420 541 000 000 ")));

    auto *siteLower = new QHBoxLayout;
    siteLower->addWidget(ui->GroupBox2, 1);
    siteLower->addLayout(
        buttonColumn({ui->BitBtnLoadSite, ui->BitBtnSaveSite, nullptr, ui->BitBtn1, ui->BitBtnNextSite}, 4));
    auto *sitePage = new QVBoxLayout(ui->TabSheet1);
    sitePage->addWidget(ui->LabelInstruction1);
    sitePage->addWidget(ui->GroupBox1, 1);
    sitePage->addLayout(siteLower);

    // Submit Site
    auto *engines = new QGridLayout(ui->GroupBox3);
    engines->addWidget(ui->ListBoxEngine, 0, 0);
    // The list has seven entries, gaps included, so 7 puts the stretch after the last button.
    engines->addLayout(
        buttonColumn({ui->BitBtn4, ui->BitBtn5, nullptr, ui->BitBtnHomePage, ui->BitBtnAddURL, nullptr, ui->BitBtn3},
                     7),
        0, 1);
    engines->addLayout(row({ui->Label22, ui->ComboCategory2}), 1, 0);
    engines->setRowStretch(0, 1);
    engines->setColumnStretch(0, 1);
    // Lets the box take the width its label leaves in the row, at a fixed height.
    ui->ComboCategory2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *notes = buttonColumn({ui->Label26, ui->Label23, ui->Label24, ui->Label21, ui->BitBtn2, ui->BitBtnSubmit1}, 4);
    // The notes keep the width they were drawn with, wider for a larger font, and all their lines.
    const int notesWidth = std::max(ui->Label24->width(), ui->Label24->fontMetrics().averageCharWidth() * 24);
    // The width is fixed first because the height a wrapped text needs depends on it. With an
    // average character 7 pixels wide the width is at least 168, or the drawn width if that is
    // larger.
    for (QLabel *note : {ui->Label23, ui->Label24, ui->Label21}) {
        note->setFixedWidth(notesWidth);
        note->setMinimumHeight(note->heightForWidth(notesWidth));
    }
    auto *enginesLower = new QHBoxLayout;
    enginesLower->addWidget(ui->GroupBox3, 1);
    enginesLower->addLayout(notes);
    auto *enginePage = new QVBoxLayout(ui->TabSheet2);
    enginePage->addWidget(ui->Label12);
    enginePage->addLayout(enginesLower, 1);

    // Report
    auto *reportUpper = row({ui->SimpleLED1, ui->LabelStatusCaption, ui->LabelStatus});
    // Index 2 is the status text, which gets the width left by the LED and the caption.
    reportUpper->setStretch(2, 1);
    // Under the grid, the whole answer of the row chosen, and the addresses no engine got.
    auto *answers = new QVBoxLayout;
    answers->addWidget(ui->StringGridReport, 1);
    answers->addWidget(ui->LabelDetails);
    answers->addWidget(ui->LabelLeftOut);
    answers->addWidget(ui->ListBoxLeftOut);
    // At most five lines and 8 pixels, 88 for a line spacing of 16, so that a long list scrolls
    // and leaves the height to the grid. While a run hides the list and its label, they take no
    // room.
    ui->ListBoxLeftOut->setMaximumHeight(5 * ui->ListBoxLeftOut->fontMetrics().lineSpacing() + 8);
    auto *reportLower = new QHBoxLayout;
    reportLower->addLayout(answers, 1);
    // Index 10 counts the three gaps and falls on BitBtn11, so the last two buttons sit at the
    // bottom.
    reportLower->addLayout(
        buttonColumn({ui->BitBtnSubmit2, nullptr, ui->BitBtnStop, ui->BitBtnSkip, nullptr, ui->BitBtnLogFile,
                      ui->BitBtnServer, nullptr, ui->BitBtn6, ui->BitBtnEarlierLogs, ui->BitBtn11, ui->BitBtn12},
                     10));
    auto *reportPage = new QVBoxLayout(ui->TabSheet3);
    reportPage->addLayout(reportUpper);
    reportPage->addLayout(reportLower, 1);

    // Manual Submit
    auto *manual = new QHBoxLayout(ui->GroupBox4);
    manual->addWidget(ui->ListBoxManual, 1);
    manual->addLayout(buttonColumn({ui->BitBtnSubmitManual, ui->BitBtnHomePage2, nullptr, ui->BitBtn7}, 4));
    auto *manualLower = new QHBoxLayout;
    manualLower->addWidget(ui->GroupBox4, 1);
    manualLower->addLayout(buttonColumn({ui->BitBtn14}, 0));
    auto *manualPage = new QVBoxLayout(ui->TabSheet4);
    manualPage->addWidget(ui->Label10);
    manualPage->addLayout(manualLower, 1);

    // As close together as the pages were drawn.
    for (QLayout *layout : ui->PageControl->findChildren<QLayout *>()) {
        layout->setSpacing(3);
        // True for a layout installed on a widget, false for one nested in another layout. Nested
        // ones get no margins of their own, which would otherwise add up and push their controls
        // out of line.
        if (layout->parentWidget() && layout->parentWidget()->layout() == layout)
            layout->setContentsMargins(4, 2, 4, 4);
    }
}
