/*
 * Fills the About box and opens its web pages in the shell, leaving the box open. The links in the
 * labels carry no address of their own: a click raises linkActivated, and the connected handler
 * picks the page.
 */
#include "tools/aboutdialog.h"

#include "ui_aboutdialog.h"

#include "desktop/desktopservices.h"
#include "desktop/errorbox.h"
#include "platform/productinfo.h"

#include <QIcon>
#include <QStyle>

namespace {

void openWebPage(std::string_view address)
{
    DesktopServices::instance().openInShell(linkText(address));
}

QString link(const QString &text)
{
    // Escaping keeps characters such as & and < in the text from being read as markup by the
    // label.
    return QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped());
}

} // namespace

TFormAbout::TFormAbout(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormAbout>())
{
    ui->setupUi(this);
    ui->Image1->setPixmap(QIcon(QStringLiteral(":/icons/zentaporix-32.png")).pixmap(32, 32));
    // Label4 wraps the caption it got from setupUi, so this has to follow that call.
    ui->Label4->setText(link(ui->Label4->text()));
    ui->Label8->setText(link(linkText(kCreditedPage)));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui->BitBtn1->setFocus();

    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded(this, &TFormAbout::BitBtn2Click));
    connect(ui->Label4, &QLabel::linkActivated, this, guarded(this, &TFormAbout::Label4Click));
    connect(ui->Label8, &QLabel::linkActivated, this, guarded(this, &TFormAbout::Label8Click));
}

// Defined here, where ui_aboutdialog.h makes Ui::TFormAbout complete; unique_ptr cannot delete a
// type that is only declared.
TFormAbout::~TFormAbout() = default;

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
