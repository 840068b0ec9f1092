/*
 * Turns small catalogue sections into requests and compares method, address and body with exact
 * expected bytes. Each row supplies the keys of one section; request() puts a section header
 * before them, writes them to a Zentaporix.ini and passes that to buildFormRequest() together with
 * a fixed example site. The site's values are picked so that encoding, keyword limits and
 * character sets leave visible marks in the result.
 */
#include "forms/formrequest.h"
#include "programdir.h"

#include <QTest>

namespace {

// Stands in the method column for rows where no request may be built at all, which differs from a
// request whose method is Unsupported.
constexpr int kNoRequest = -1;

SiteValues exampleSite()
{
    SiteValues site;
    site.url = "http://S/";
    site.title = "Pizza";
    // The uneven spacing is deliberate input: the rows expect the first two keywords as "red,
    // green", joined by comma and space.
    site.keywords = "red,green, blue";
    // UTF-8 for a letter outside Windows-1252 (U+0148) and the euro sign, which that code page
    // does have.
    site.city = "Plze\xC5\x88 \xE2\x82\xAC";
    // The literal is split because "e" is a hex digit: written in one piece, the escape would run
    // on into the name.
    site.name = "\xC5\x98"
                "eka";
    return site;
}

} // namespace

// The request an engine's catalogue section turns into, byte for byte.
class TestFormRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void request_data();
    void request();
};

void TestFormRequest::request_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("body");

    // The ",,2" after %KEYWORDS% limits the list to two, so "blue" is missing from the expected
    // kw=red%2C+green.
    const QByteArray twoFields = "NumOfInputs=2\r\nInput1=url\r\nValue1=%URL%\r\nInput2=kw\r\nValue2=%KEYWORDS%,,2\r\n";
    // Plain ints let one column hold the enum's values and kNoRequest.
    const int get = static_cast<int>(EngineRequest::Method::Get);
    const int post = static_cast<int>(EngineRequest::Method::Post);
    const int unsupported = static_cast<int>(EngineRequest::Method::Unsupported);

    QTest::newRow("GET carries the form data as its query")
        << "Action=http://e/cgi-bin/add\r\nMethod=get\r\n" + twoFields << get
        << QByteArray("http://e/cgi-bin/add?url=http%3A%2F%2FS%2F&kw=red%2C+green") << QByteArray();
    QTest::newRow("POST carries it as its body")
        << "Action=http://e/cgi-bin/add\r\nMethod=POST\r\n" + twoFields << post << QByteArray("http://e/cgi-bin/add")
        << QByteArray("url=http%3A%2F%2FS%2F&kw=red%2C+green");
    QTest::newRow("method in mixed case")
        << QByteArray("Action=http://e/p\r\nMethod=pOsT\r\nNumOfInputs=1\r\nInput1=q\r\nValue1=a b&c\r\n") << post
        << QByteArray("http://e/p") << QByteArray("q=a+b%26c");
    QTest::newRow("every byte but letters and digits encoded")
        << QByteArray("Action=http://e/g\r\nMethod=Get\r\nNumOfInputs=1\r\nInput1=v w\r\nValue1=site-name_1.0\r\n")
        << get << QByteArray("http://e/g?v+w=site%2Dname%5F1%2E0") << QByteArray();
    // With no fields a GET address still ends in "?", while the POST row below keeps its address
    // unchanged.
    QTest::newRow("no NumOfInputs: no fields")
        << QByteArray("Action=http://e/get\r\nMethod=GET\r\n") << get << QByteArray("http://e/get?") << QByteArray();
    QTest::newRow("NumOfInputs 0") << QByteArray(
        "Action=http://e/get0\r\nMethod=GET\r\nNumOfInputs=0\r\nInput1=q\r\nValue1=x\r\n")
                                   << get << QByteArray("http://e/get0?") << QByteArray();
    QTest::newRow("negative NumOfInputs")
        << QByteArray("Action=http://e/post\r\nMethod=POST\r\nNumOfInputs=-3\r\nInput1=q\r\nValue1=x\r\n") << post
        << QByteArray("http://e/post") << QByteArray();
    // Three fields are counted, but Input2, Value2 and Input3 are absent. Each missing half
    // becomes empty, which gives q=x, then =, then =z.
    QTest::newRow("missing field keys send empty pairs")
        << QByteArray("Action=http://e/g\r\nMethod=GET\r\nNumOfInputs=3\r\nInput1=q\r\nValue1=x\r\nValue3=z\r\n") << get
        << QByteArray("http://e/g?q=x&=&=z") << QByteArray();
    QTest::newRow("category value from the engine")
        << QByteArray("Action=http://e/c\r\nMethod=GET\r\nNumOfInputs=1\r\nInput1=c\r\nValue1=%CATEGORY%\r\n") << get
        << QByteArray("http://e/c?c=300") << QByteArray();
    const QByteArray cityAndName = "NumOfInputs=2\r\nInput1=c\r\nValue1=%CITY%\r\nInput2=n\r\nValue2=%NAME%\r\n";
    // U+0148 becomes the reference &#328;, itself encoded as %26%23328%3B, while the euro sign is
    // sent as its single byte %80.
    QTest::newRow("code page engine: characters outside it as references")
        << "Action=http://e/g\r\nMethod=GET\r\n" + cityAndName << get
        << QByteArray("http://e/g?c=Plze%26%23328%3B+%80&n=%26%23344%3Beka") << QByteArray();
    QTest::newRow("UTF-8 engine: UTF-8 bytes")
        << "Action=http://e/g\r\nMethod=GET\r\nCharset=utf-8\r\n" + cityAndName << get
        << QByteArray("http://e/g?c=Plze%C5%88+%E2%82%AC&n=%C5%98eka") << QByteArray();
    // The charset name is upper case here and lower case in the row above; both must select UTF-8.
    QTest::newRow("UTF-8 engine, POST") << "Action=http://e/p\r\nMethod=POST\r\nCharset=UTF-8\r\n" + cityAndName << post
                                        << QByteArray("http://e/p") << QByteArray("c=Plze%C5%88+%E2%82%AC&n=%C5%98eka");
    // A request is still returned, with its address filled in, but its method marks it as one not
    // to send.
    QTest::newRow("other method: nothing to send") << QByteArray("Action=http://e/h\r\nMethod=HEAD\r\n") << unsupported
                                                   << QByteArray("http://e/h") << QByteArray();
    QTest::newRow("Method without Action: left out")
        << QByteArray("Method=GET\r\nNumOfInputs=0\r\n") << kNoRequest << QByteArray() << QByteArray();
    QTest::newRow("Action without Method: left out")
        << QByteArray("Action=http://e/a\r\nNumOfInputs=0\r\n") << kNoRequest << QByteArray() << QByteArray();
    QTest::newRow("empty Action: left out")
        << QByteArray("Action=\r\nMethod=GET\r\n") << kNoRequest << QByteArray() << QByteArray();
}

void TestFormRequest::request()
{
    QFETCH(QByteArray, section);
    QFETCH(int, method);
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, body);

    ProgramDir dir;
    dir.write(QStringLiteral("Zentaporix.ini"), "[Engine]\r\n" + section);
    // Counts how often the category is asked for: once when the section uses %CATEGORY%, and not
    // at all otherwise.
    int categoryAsked = 0;
    const auto built = buildFormRequest(TIniFile(dir.filePath(QStringLiteral("Zentaporix.ini"))), "Engine",
                                        exampleSite(), [&categoryAsked] {
                                            ++categoryAsked;
                                            return std::string("300");
                                        });
    QCOMPARE(built.has_value(), method != kNoRequest);
    QCOMPARE(categoryAsked, section.contains("%CATEGORY%") ? 1 : 0);
    // Rows that expect no request end here, before the empty optional would be dereferenced.
    if (!built)
        return;
    QCOMPARE(static_cast<int>(built->method), method);
    QCOMPARE(QByteArray::fromStdString(built->url), url);
    QCOMPARE(QByteArray::fromStdString(built->body), body);
}

QTEST_GUILESS_MAIN(TestFormRequest)
#include "tst_formrequest.moc"
