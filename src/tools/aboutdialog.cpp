#include "tools/aboutdialog.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "platform/productinfo.h"

#include <QBoxLayout>
#include <QIcon>
#include <QStyle>

namespace {

void openWebPage(std::string_view address)
{
    DesktopServices::instance().openInShell(linkText(address));
}

QString link(const QString &text)
{
    return QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped());
}

} // namespace

// Laid out for any font; the dialog keeps the size its content needs.
void TFormAbout::layOut()
{
    auto *names = new QVBoxLayout;
    for (QWidget *line : {ui.Label1, ui.Label2, ui.Label3, ui.Label4})
        names->addWidget(line);
    auto *heading = new QHBoxLayout;
    heading->addWidget(ui.Image1, 0, Qt::AlignTop);
    heading->addLayout(names, 1);
    auto *credits = new QVBoxLayout(ui.Panel1);
    credits->addLayout(heading);
    credits->addWidget(ui.Label7);
    credits->addWidget(ui.Label8);
    auto *notes = new QVBoxLayout(ui.Panel2);
    for (QLabel *note : {ui.Label5, ui.Label6}) {
        note->setMinimumWidth(note->width());
        notes->addWidget(note);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ui.BitBtn2);
    buttons->addStretch();
    buttons->addWidget(ui.BitBtn1);
    auto *dialog = new QVBoxLayout(this);
    dialog->addWidget(ui.Panel1);
    dialog->addWidget(ui.Panel2);
    dialog->addLayout(buttons);
    dialog->setSizeConstraint(QLayout::SetFixedSize);
}

TFormAbout::TFormAbout(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    layOut();
    ui.Image1->setPixmap(QIcon(QStringLiteral(":/icons/zentaporix-32.png")).pixmap(32, 32));
    ui.Label4->setText(link(ui.Label4->text()));
    ui.Label8->setText(link(linkText(kCreditedPage)));
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui.BitBtn1->setFocus();

    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.BitBtn2, &QPushButton::clicked, this, guarded(this, &TFormAbout::BitBtn2Click));
    connect(ui.Label4, &QLabel::linkActivated, this, guarded(this, &TFormAbout::Label4Click));
    connect(ui.Label8, &QLabel::linkActivated, this, guarded(this, &TFormAbout::Label8Click));
}

void TFormAbout::BitBtn2Click()
{
    openWebPage(kProductPage);
}

void TFormAbout::Label4Click()
{
    openWebPage(kAuthorPage);
}

void TFormAbout::Label8Click()
{
    openWebPage(kCreditedPage);
}
