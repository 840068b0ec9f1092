/*
 * Drives the real main window through one submission to six engines, all played by a local nginx
 * that gives each its own HTTP status. The catalogue of engines and the site file are written
 * first, then the window is opened and the submit button clicked. Results are read back from the
 * report grid and from the answers saved in the Report folder.
 */
#include "guitestmain.h"
#include "realservers.h"
#include "windowfixture.h"

#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTableWidget>

// A run against a local HTTPS server that answers as IndexNow engines do.
class TestIndexNow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersOfTheEngines();
};

void TestIndexNow::answersOfTheEngines()
{
    WindowFixture app;
    NginxServer nginx;
    QVERIFY2(nginx.started(), qPrintable(nginx.failure()));
    // The default TLS configuration is shared by the whole process and taken up by connections
    // made later, so nginx's certificate has to be added before the run. Without it the handshakes
    // with the local server would fail verification.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(QSslCertificate::fromPath(nginx.certificateFile()));
    QSslConfiguration::setDefaultConfiguration(trusting);

    const QByteArray base = "https://127.0.0.1:" + QByteArray::number(nginx.httpsPort()) + "/indexnow";
    // Each status becomes part of the engine's name and the end of its path: 403 gives section
    // Answer403 and the address /indexnow403. The order here is also the order of the grid rows
    // expected below, and the length must agree with NumberOfSites.
    const QList<QByteArray> answers{"200", "202", "400", "403", "422", "429"};
    QByteArray catalogue = "[ListOfSites]\r\nNumberOfSites=6\r\n";
    for (qsizetype i = 0; i < answers.size(); ++i)
        catalogue += QByteArray::number(i + 1) + "=Answer" + answers[i] + " (IndexNow)\r\n";
    for (const QByteArray &answer : answers)
        catalogue += "[Answer" + answer + "]\r\nAction=" + base + answer
            + "\r\nMethod=GET\r\nProtocol=IndexNow\r\nNumOfInputs=2\r\nInput1=url\r\nValue1=%URL%\r\nInput2="
              "key\r\nValue2=%IndexNowKey%\r\n";
    app.dir().write(QStringLiteral("Zentaporix.ini"), catalogue);
    // The site is the server too: it serves the key file that the run reads first.
    const QByteArray site = "https://127.0.0.1:" + QByteArray::number(nginx.httpsPort());
    // The address has a port and a query with ?, = and &, so the submitted query below shows
    // whether these are escaped inside the url value.
    app.dir().write(QStringLiteral("Default.zpx"),
                    "[Site]\r\nURL=" + site
                        + "/menu?day=1&lang=it\r\nIndexNowKey=0123456789abcdef0123456789abcdef\r\n");
    app.open();
    // The grid is read straight after this click with no wait, so the run has to be over when the
    // click returns.
    QTest::mouseClick(app.control<QPushButton>("BitBtnSubmit2"), Qt::LeftButton);

    const auto *grid = app.control<QTableWidget>("StringGridReport");
    QStringList rows;
    // A row marked OK drops its explanation, whatever it says, and leaves "OK " with the joining
    // space. Other rows keep the text of column 2.
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.append(grid->item(row, 1)->text() + u' '
                    + (grid->item(row, 1)->text() == QStringLiteral("OK") ? QString() : grid->item(row, 2)->text()));
    // nginx sends 422 without a reason phrase.
    QCOMPARE(
        rows,
        (QStringList{QStringLiteral("OK "), QStringLiteral("OK "), QStringLiteral("Failed Bad Request: invalid format"),
                     QStringLiteral("Failed Forbidden: the key is not valid (no key file on the site, or it "
                                    "does not hold the key)"),
                     QStringLiteral("Failed HTTP 422: addresses not on the key's host"),
                     QStringLiteral("Failed Too Many Requests: too many requests, seen as spam")}));
    // The HTTP status and the addresses each engine took: 202 means the key is still being checked.
    QStringList answered;
    for (int row = 0; row < grid->rowCount(); ++row)
        answered.append(grid->item(row, 3)->text() + u'/' + grid->item(row, 4)->text());
    QCOMPARE(answered,
             (QStringList{QStringLiteral("200/1"), QStringLiteral("202/1"), QStringLiteral("400/0"),
                          QStringLiteral("403/0"), QStringLiteral("422/0"), QStringLiteral("429/0")}));
    // The engines' explanations are kept.
    QVERIFY(app.dir().read(QStringLiteral("Report/Answer403.html")).contains("403"));
    const QByteArray query = "url=https%3A%2F%2F127%2E0%2E0%2E1%3A" + QByteArray::number(nginx.httpsPort())
        + "%2Fmenu%3Fday%3D1%26lang%3Dit&key=0123456789abcdef0123456789abcdef";
    QCOMPARE(app.dir().read(QStringLiteral("Report/Answer200.html")), query);
    QCOMPARE(app.dir().read(QStringLiteral("Report/Answer202.html")), query);
}

ZENTAPORIX_GUI_TEST_MAIN(TestIndexNow)
#include "tst_indexnow.moc"
