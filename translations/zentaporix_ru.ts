<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>Укажите сайт Baidu для этого сайта (Сервис, Учётные записи…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>токен Baidu передан без шифрования (http), как это описывает Baidu</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>токен Baidu</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: не на сайте</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: недопустимый адрес</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Отправка страниц</translation>
    </message>
</context>
<context>
    <name>BaiduAccountPage</name>
    <message>
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>&amp;Token:</source>
        <translation>То&amp;кен:</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>Токен со страницы отправки через API на платформе поисковых ресурсов Baidu</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>С&amp;айт:</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>Сайт в том виде, в каком его подтвердил Baidu, например www.example.com</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>ключ API Bing</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>Выберите сайт Bing для этого сайта (Сервис, Учётные записи…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>осталось квоты на сегодня: %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Запрос квоты</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Отправка страниц</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Чтение того, что Bing знает о страницах: %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln страница прочитана: %1 в индексе Bing, %2 нет</numerusform>
            <numerusform>%Ln страницы прочитаны: %1 в индексе Bing, %2 нет</numerusform>
            <numerusform>%Ln страниц прочитано: %1 в индексе Bing, %2 нет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln страница впервые в индексе Bing</numerusform>
            <numerusform>%Ln страницы впервые в индексе Bing</numerusform>
            <numerusform>%Ln страниц впервые в индексе Bing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln страница выпала из индекса Bing с последнего чтения</numerusform>
            <numerusform>%Ln страницы выпали из индекса Bing с последнего чтения</numerusform>
            <numerusform>%Ln страниц выпало из индекса Bing с последнего чтения</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>чтение остановлено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln страница оставлена на завтрашнее чтение</numerusform>
            <numerusform>%Ln страницы оставлены на завтрашнее чтение</numerusform>
            <numerusform>%Ln страниц оставлено на завтрашнее чтение</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BingAccountPage</name>
    <message>
        <source>Bing Webmaster Tools</source>
        <translation>Bing Webmaster Tools</translation>
    </message>
    <message>
        <source>API ke&amp;y:</source>
        <translation>&amp;API-ключ:</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>API-ключ Bing Webmaster Tools (Настройки, Доступ к API)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>&amp;URL сайта:</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>Сайт в том написании, что и в Bing Webmaster Tools, например https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>&amp;Найти сайты</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>Показывает сайты, доступные по ключу</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>Не удаётся создать каталог программы %1.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>Каталог программы %1 не существует.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>Не удаётся прочитать каталог программы %1.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts указывается отдельно</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 указывается вместе с --submit</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget изменяет журнал, а --dry-run этого не делает</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>Неверный тайм-аут: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages требует файл или адрес</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key требует файл</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Неожиданный аргумент: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>Использовать DIR как каталог программы (каталог поисковых систем, конфигурация, Default.zpx и Report/).</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>Отправить сайт без окна во все поисковые системы каталога, вывести по строке на систему и завершить работу. SITEFILE задаёт сведения о сайте; без него используется Default.zpx.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>С --submit: запрос без продвижения в течение этого времени завершается ошибкой (по умолчанию 60; 0 — ждать сколько потребуется).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>С --submit: отправлять через этот прокси. Без него используется прокси, заданный в окне, иначе https_proxy, http_proxy и no_proxy из окружения.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>С --submit: отправить только в эту поисковую систему; с --forget: забыть только то, что приняла эта система. NAME — раздел системы или её подпись, например &quot;Bing (IndexNow)&quot;. Можно указать несколько раз.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>С --submit: файл Sitemap, индекс файлов Sitemap или текстовый список страниц, которые получают системы IndexNow, вместо указанного в файле сайта; без --changed — ровно эти страницы.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>С --submit: файл ключа JSON сервисного аккаунта Google, которым пользуются системы Google Search Console, вместо указанного в файле сайта; читать его может только владелец.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>С --submit: отправлять системам IndexNow только страницы, которые они ещё не приняли, те, у которых &lt;lastmod&gt; позже их приёма, и исчезнувшие из Sitemap, кроме случаев, когда Sitemap не читается или их больше половины принятого системой (тогда сначала --forget).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>С --submit или --forget: выводить по одному объекту JSON в строке: что забыто, по одному на систему, по одному на пропущенный адрес или нечитаемый Sitemap, один в конце.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>С --submit: проверить файл ключа IndexNow и вывести, что было бы отправлено каждой системе, ничего не отправляя. Код возврата 0, если проверка ключа пройдена, иначе 1.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и завершить работу.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Показать версию и завершить работу.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>Отправляет сайт во многие поисковые системы за один запуск.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>Код возврата --submit: 0, если все системы ответили OK, 1, если какая-то завершилась ошибкой или получила не всё, что должна, 2, если запуск выполнить не удалось или он не достиг ни одной системы, 130, если он остановлен клавишами Ctrl+C.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>Более новый %1 находится в %2; ваш сохранён.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>Забыт %n адрес, принятый поисковыми системами для %1</numerusform>
            <numerusform>Забыто %n адреса, принятых поисковыми системами для %1</numerusform>
            <numerusform>Забыто %n адресов, принятых поисковыми системами для %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>Забыт %n адрес, принятый %1 для %2</numerusform>
            <numerusform>Забыто %n адреса, принятых %1 для %2</numerusform>
            <numerusform>Забыто %n адресов, принятых %1 для %2</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>пропущен %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>не удаётся прочитать Sitemap %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n адрес пропущен; см. %1</numerusform>
            <numerusform>%n адреса пропущено; см. %1</numerusform>
            <numerusform>%n адресов пропущено; см. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>файл сайта %1 не существует</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>файл сайта %1 является каталогом</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>не удаётся прочитать файл сайта %1</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 не является файлом сайта</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>у сайта нет URL, поэтому журнал принятых страниц к нему не относится</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задан</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>не работает: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>задан, не проверен: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>в каталоге %1 нет поисковой системы %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>ничего не отправлено: в каталоге %1 нет ни одной системы, которая может принять сайт</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>Отдельно или с --google-key: перечислить учётные данные Google, ключ API Bing, токен OAuth Яндекса и токен Baidu (Сервис, Учётные записи...), проверить, работает ли каждый, одним вызовом, который ничего не отправляет, и показать, где их искали. Код возврата 1, если заданный не работает.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>где искали: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export указывается отдельно</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>Забыть, какие страницы сайта приняли поисковые системы (хранится в Ledger.db), чтобы следующий запуск отправил их все; с --submit — перед запуском.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>Вывести, какие страницы сайта приняли поисковые системы, по одной в строке: поисковая система, адрес, когда она его приняла и &lt;lastmod&gt; страницы на тот момент, через табуляцию, время в UTC.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status указывается отдельно</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>Без --submit, --forget, --accounts, --export и --status открывается окно, с загруженным SITEFILE, если он указан.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>С --submit: не спрашивать поисковые системы, что их индекс содержит из принятых страниц (это расходует дневные проверки).</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>Вывести для каждой поисковой системы (или указанных в --engine), сколько страниц сайта она приняла, сколько ждут отправки и сколько из проверенных ею есть в её индексе, по данным учёта; с --json — строка на систему и строка на страницу и систему.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check используется с --status</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>С --status: спросить каждую поисковую систему, которая сообщает свой индекс (Google, Bing и Яндекс, где каталог указывает InspectPages=1), что в нём есть из страниц сайта, в пределах дневной квоты, ничего не отправляя; выводит по строке на поисковую систему, как --submit, с тем же кодом завершения.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>ни одна поисковая система не проверена: в каталоге %1 нет ни одной, сообщающей свой индекс, или ни у одной не заданы учётные данные</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>С --submit: отправлять страницы, не проверяя заранее каждую вживую (статус, перенаправление, noindex, каноническая ссылка и robots.txt), как это делает NoCheck=1 в файле сайта.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Не удаётся найти файл справки %1</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>вход в Google</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Войдите в Google (Сервис, Учётные записи…) или укажите файл ключа сервисного аккаунта (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>Выберите ресурс Google для этого сайта (Сервис, Учётные записи…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>Сайт не указывает Sitemap (Страницы): Google читает Sitemap с самого сайта</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google читает Sitemap с самого сайта, а не из файла %1: разместите его по адресу %2 и укажите этот адрес как страницы сайта</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, с тех пор без изменений</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>отправлен %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>ещё не загружен</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>загружен %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>ожидает обработки</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln ошибка</numerusform>
            <numerusform>%Ln ошибки</numerusform>
            <numerusform>%Ln ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln предупреждение</numerusform>
            <numerusform>%Ln предупреждения</numerusform>
            <numerusform>%Ln предупреждений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>указан %Ln адрес</numerusform>
            <numerusform>указано %Ln адреса</numerusform>
            <numerusform>указано %Ln адресов</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>Чтение индекса файлов Sitemap</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>Запрос состояния Sitemap</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>Отправка Sitemap</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>проверена %Ln страница: в индексе Google %1, нет %2</numerusform>
            <numerusform>проверено %Ln страницы: в индексе Google %1, нет %2</numerusform>
            <numerusform>проверено %Ln страниц: в индексе Google %1, нет %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln страница впервые в индексе Google</numerusform>
            <numerusform>%Ln страницы впервые в индексе Google</numerusform>
            <numerusform>%Ln страниц впервые в индексе Google</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln страница выпала из индекса Google после прошлой проверки</numerusform>
            <numerusform>%Ln страницы выпали из индекса Google после прошлой проверки</numerusform>
            <numerusform>%Ln страниц выпали из индекса Google после прошлой проверки</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>проверки остановлены: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln страница ждёт завтрашних проверок</numerusform>
            <numerusform>%Ln страницы ждут завтрашних проверок</numerusform>
            <numerusform>%Ln страниц ждут завтрашних проверок</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>Проверка страниц: %1 из %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>закрыто в robots.txt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>канонический адрес в другом месте</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason a page keeps itself out of Google&apos;s index, and how many pages it keeps out</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) kept out of Google&apos;s index by the page itself (%1)</source>
        <extracomment>%1 lists the reasons, such as &quot;noindex: 2, not found: 1&quot;</extracomment>
        <translation>
            <numerusform>%Ln страница сама не попадает в индекс Google (%1)</numerusform>
            <numerusform>%Ln страницы сами не попадают в индекс Google (%1)</numerusform>
            <numerusform>%Ln страниц сами не попадают в индекс Google (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>отправлено снова ради %Ln страницы, которую Google нашёл или просканировал и не проиндексировал</numerusform>
            <numerusform>отправлено снова ради %Ln страниц, которые Google нашёл или просканировал и не проиндексировал</numerusform>
            <numerusform>отправлено снова ради %Ln страниц, которые Google нашёл или просканировал и не проиндексировал</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleAccountPage</name>
    <message>
        <source>Google Search Console</source>
        <translation>Google Search Console</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>&amp;Идентификатор клиента OAuth:</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>Идентификатор клиента вашего собственного настольного приложения Google Cloud (см. справку)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>&amp;Секрет клиента:</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>&amp;Войти через Google</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>В&amp;ыйти</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>&amp;Ключ сервисного аккаунта:</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>JSON-файл ключа сервисного аккаунта, который является пользователем ресурса; пусто: аккаунт, которым вы вошли</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Ресурс:</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>Ресурс сайта в Search Console, например https://www.example.com/ или sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>Спи&amp;сок</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>Отправлять &amp;каждый файл Sitemap из индекса</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Вход выполнен как %1</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>Сначала укажите идентификатор клиента и секрет своего настольного приложения Google Cloud (см. справку).</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>Ожидание Google в браузере…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>Выберите ключ сервисного аккаунта</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>Файлы ключей (*.json);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>Справка — содержание</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>В файле справки %1 нет раздела %2.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>Список страниц %1 не содержит ни одного адреса</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>Не удалось прочитать ни одного Sitemap из %1</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>Ни одна страница из %1 не находится на хосте ключа %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>не удалось прочитать %Ln Sitemap</numerusform>
            <numerusform>не удалось прочитать %Ln Sitemap</numerusform>
            <numerusform>не удалось прочитать %Ln Sitemap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln удалённый адрес удержан, пока не прочитаются все Sitemap</numerusform>
            <numerusform>%Ln удалённых адреса удержано, пока не прочитаются все Sitemap</numerusform>
            <numerusform>%Ln удалённых адресов удержано, пока не прочитаются все Sitemap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln удалённый адрес удержан: это больше половины принятого %1. Если сайт действительно уменьшился, забудьте принятое %1 (Начать заново или zentaporix --forget) и запустите снова</numerusform>
            <numerusform>%Ln удалённых адреса удержано: это больше половины принятого %1. Если сайт действительно уменьшился, забудьте принятое %1 (Начать заново или zentaporix --forget) и запустите снова</numerusform>
            <numerusform>%Ln удалённых адресов удержано: это больше половины принятого %1. Если сайт действительно уменьшился, забудьте принятое %1 (Начать заново или zentaporix --forget) и запустите снова</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>Нет ключа IndexNow: Сервис, Ключ IndexNow...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>Ключ IndexNow %1 недействителен: ключ содержит от 8 до 128 символов из a-z, A-Z, 0-9 и &quot;-&quot; (его создаёт Сервис, Ключ IndexNow...)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>Адрес файла ключа нельзя составить из %1: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл ключа %1: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Файл ключа %1 не найден (HTTP %2): загрузите его в корень сайта</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Не удаётся прочитать файл ключа %1 (HTTP %2): загрузите его в корень сайта</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>Файл ключа %1 не найден (HTTP %2): загрузите его по этому адресу</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>Не удаётся прочитать файл ключа %1 (HTTP %2): загрузите его по этому адресу</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>Файл ключа %1 больше 1 КиБ: он должен содержать только ключ</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>Файл ключа %1 не содержит ключ</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>Файл ключа %1 содержит ключ</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>Проверка файла ключа IndexNow</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Чтение страниц</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>История %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>принята (последняя отправка)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>ждёт квоты поисковой системы с</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>в индексе: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>не в индексе: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>Учёт ничего не содержит об этой странице.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>новых: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>изменённых: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>удалённых: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>без изменений: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>недопустимый UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n адрес после первых %1 в этом Sitemap</numerusform>
            <numerusform>%n адреса после первых %1 в этом Sitemap</numerusform>
            <numerusform>%n адресов после первых %1 в этом Sitemap</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>сам индекс файлов Sitemap, который читается один раз</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>Sitemap с адресом не http и не https</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>недопустимый адрес: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>индекс файлов Sitemap внутри индекса файлов Sitemap, по нему не переходят</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 предложено снова</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>в индексе (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>не в индексе: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>ждёт с %1</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>принята %1, не проверена</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>Страницы и индекс</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Страницы</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>Показывает страницы, адрес которых содержит этот текст</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>П&amp;оисковая система:</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>С&amp;остояние:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>Одна строка на страницу: её адрес, затем её состояние в каждой поисковой системе</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;История...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>Всё, что учёт содержит о выбранной странице</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>Сохраняет показанные страницы в файл CSV</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>&amp;Охват</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>Поиско&amp;вая система:</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Охват</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>Для каждого дня: сколько страниц сайта в индексе поисковой системы, вне его, ждут и не проверены</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>Страницы и индекс %1</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>Любая поисковая система</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>Любое состояние</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>В индексе</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>Не в индексе</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>Ждут квоты</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>Приняты, не проверены</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>Не приняты</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln страница</numerusform>
            <numerusform>%Ln страницы</numerusform>
            <numerusform>%Ln страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>Экспорт страниц</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>Пока ни одна поисковая система не охватывает сайт</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>Ни один запуск ещё не подсчитал охват этой поисковой системы</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1: задано, но этот запуск не может это прочитать (где искали: %2); сохраните для запусков без рабочего стола (Сервис, Учётные записи…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>новых: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>изменённых: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>удалённых: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>без изменений: %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>на пакете %1 из %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>ранее принят %Ln адрес</numerusform>
            <numerusform>ранее принято %Ln адреса</numerusform>
            <numerusform>ранее принято %Ln адресов</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>отправлено %1 из (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>принят %Ln адрес</numerusform>
            <numerusform>принято %Ln адреса</numerusform>
            <numerusform>принято %Ln адресов</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>к отправке: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>ничего не изменилось</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>пакет %1 из %2, принято %3 из %n адреса, %4</numerusform>
            <numerusform>пакет %1 из %2, принято %3 из %n адресов, %4</numerusform>
            <numerusform>пакет %1 из %2, принято %3 из %n адресов, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>Ожидание по просьбе системы: %1 с</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>Отправка запроса на %1</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>Получение заголовка HTTP</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>Отправка запроса HTTP</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>Отправка %1 байт данных</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>Получение ответа HTTP</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>Получение %1 байт данных </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>Запрос выполнен</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 предложено снова</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>индекс прочитан, ничего не отправлено</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>Проверка страниц: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln страница отправлена без проверки: %1</numerusform>
            <numerusform>%Ln страницы отправлены без проверки: %1</numerusform>
            <numerusform>%Ln страниц отправлено без проверки: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln страница: содержимое изменилось</numerusform>
            <numerusform>%Ln страницы: содержимое изменилось</numerusform>
            <numerusform>%Ln страниц: содержимое изменилось</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln страница не отправлена: lastmod сдвинут, содержимое то же</numerusform>
            <numerusform>%Ln страницы не отправлены: lastmod сдвинут, содержимое то же</numerusform>
            <numerusform>%Ln страниц не отправлено: lastmod сдвинут, содержимое то же</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>Проверка страниц: %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln страница с &lt;lastmod&gt; в будущем</numerusform>
            <numerusform>%Ln страницы с &lt;lastmod&gt; в будущем</numerusform>
            <numerusform>%Ln страниц с &lt;lastmod&gt; в будущем</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Домашняя страница Zentaporix</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>Добавьте свой сайт во многие поисковые системы за один запуск</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix для Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>Copyright © 1999 Ivo Marandel</source>
        <translation>Copyright © 1999 Ivo Marandel</translation>
    </message>
    <message>
        <source>Ivo Marandel</source>
        <translation>Ivo Marandel</translation>
    </message>
    <message>
        <source>This software is based in part on the work of Lucien Dabrowe.</source>
        <translation>Эта программа частично основана на работе Lucien Dabrowe.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix — полностью бесплатная программа для добавления сайтов. Она отправит любые страницы вашего сайта в крупные поисковые системы.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Поскольку Zentaporix бесплатна, пожалуйста, посетите спонсоров в верхней части главного окна. Посещение спонсора помогает этой программе оставаться БЕСПЛАТНОЙ.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Посетить сайт Zentaporix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>Запуск по расписанию (cron) не может обратиться к хранилищу секретов рабочего стола: с этим флажком учётные данные хранятся ещё и в файле, который можете читать только вы</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>Хранить учётные данные и для запусков &amp;без рабочего стола (cron), в файле только для вас</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>Ключ IndexNow</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>Поисковые системы IndexNow принимают отправку, только если ваш сайт отдаёт этот ключ в файле с таким же именем. Сохраните файл ключа и загрузите его в корень сайта, чтобы он читался по адресу https://ваш-сайт/&lt;ключ&gt;.txt.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Ключ:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>Ключ IndexNow</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>&amp;Создать новый ключ</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>Сохранить &amp;файл ключа...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>&amp;Проверить файл ключа</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>Сохранить файл ключа IndexNow</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>Загрузите его по адресу %1</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>Ключ IndexNow имеет длину от 8 до 128 символов и содержит только буквы от a до z и от A до Z, цифры от 0 до 9 и «-».</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Zentaporix v1.0</source>
        <translation>Zentaporix v1.0</translation>
    </message>
    <message>
        <source>Open the Zentaporix Web site</source>
        <translation>Открыть сайт Zentaporix</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>Инструкция: введите сведения о своём сайте и нажмите кнопку «Следующая страница»</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>Введите URL своего сайта</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>Введите заголовок своего сайта</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>Введите краткое описание своего сайта</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>Введите ключевые слова через запятую</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>Выберите наиболее подходящую категорию для сайта</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>Укажите основной язык сайта</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Страницы:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>Файл Sitemap, индекс файлов Sitemap или список страниц (файл или адрес), который отправляется в поисковые системы IndexNow</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>Отправлять в IndexNow только ещё не принятые, изменённые или удалённые страницы</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>Только &amp;изменённые страницы</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>Забыть, какие страницы приняли поисковые системы, чтобы следующий запуск отправил все</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>&amp;Начать заново</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Контактное лицо</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>Введите своё имя или имя вебмастера</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>Введите название компании</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>Введите свой адрес эл. почты или адрес вебмастера</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>Введите адрес компании</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>Введите город, где находится компания</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Регион:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>Введите регион компании</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>Введите страну компании</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Индекс:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>Введите почтовый индекс компании</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>Введите номер телефона компании</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>Введите номер факса компании</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>&amp;Загрузить с диска...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>Загрузить сведения о сайте с диска</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>&amp;Сохранить на диск...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>Сохранить сведения о сайте на диск</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>С&amp;ледующая страница</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Перейти на следующую страницу</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>Инструкция: выберите поисковые системы, в которые нужно отправить сайт, и нажмите кнопку «Следующая страница».</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>Список поисковых систем</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>Поисковые системы для отправки</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>Отметьте поисковые системы, которые получат сайт; запуск отправляет в отмеченные</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>Выберите поисковые системы, в которые нужно добавить сайт</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Выбрать все</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>Выбрать все поисковые системы в списке</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>Сн&amp;ять выбор</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>Снять выбор со всех поисковых систем в списке</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>Открыть домашнюю страницу поисковой системы</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>Страница &amp;добавления URL</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>Открыть страницу добавления URL поисковой системы</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>Поисковые системы IndexNow передают каждый принятый адрес всем остальным: достаточно одной из них.</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>Перед первым запуском создайте ключ сайта через Сервис, Ключ IndexNow... и загрузите файл ключа на сайт.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>Поисковая система с пометкой (Category) помещает сайт в свою категорию: проверьте выбор под списком.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>&amp;Предыдущая страница</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Перейти на предыдущую страницу</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Состояние запуска</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>Ещё не отправлено.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>По строке на поисковую систему: её название, состояние и ответ</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>Отправить сайт сейчас</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>Остановить все операции</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Пр&amp;опустить</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>Пропустить текущую операцию</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>&amp;Журнал...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>Ответ &amp;сервера</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>Открыть ответ сервера</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>Открыть журнал прежнего запуска</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>Пре&amp;жние запуски</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>&amp;Вручную</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>Нажмите, чтобы продолжить отправку</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>Инструкция: Google, Bing, Яндекс, Baidu, Naver и Seznam принимают сайты через свои консоли вебмастера. Выберите одну из них, нажмите кнопку «Отправить» и следуйте указаниям.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>Поисковые системы с ручной отправкой</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>Выберите поисковую систему и нажмите кнопку «Отправить»</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>Отправить сайт вручную</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>Открыть домашнюю страницу поисковой системы</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>Генератор &amp;META-тегов...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>&amp;Ключ IndexNow...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>&amp;Учётные записи...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>&amp;Прокси-сервер...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>&amp;Сайт Zentaporix</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>Выберите поисковую систему</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>Файл сайта %1 не существует.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Поисковые системы</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>Ответы серверов</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>Отправить сайт сейчас?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1: %2 OK, %3 с ошибкой</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>Открыть файл журнала?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>Остановить отправку?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 ещё не существует: его записывает запуск.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>Не удалось запустить программу, чтобы открыть %1.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(нет сайта)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 OK, %4 с ошибкой</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Запусков ещё не было</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>Загрузить сведения о сайте</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>Сохранить сведения о сайте</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>Выберите страницы сайта</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>Читается с адреса при каждом запуске</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>У сайта ещё нет URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>Ни одна поисковая система ещё не приняла страницы %1</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>Все поисковые системы (запись не читается)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>все поисковые системы</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>Забыть, какие страницы %1 приняла для %2? Следующий запуск отправит их все снова.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>Все системы (%n адрес)</numerusform>
            <numerusform>Все системы (%n адреса)</numerusform>
            <numerusform>Все системы (%n адресов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n адрес)</numerusform>
            <numerusform>%1 (%n адреса)</numerusform>
            <numerusform>%1 (%n адресов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln страница, %L1 на хосте ключа</numerusform>
            <numerusform>%Ln страницы, %L1 на хосте ключа</numerusform>
            <numerusform>%Ln страниц, %L1 на хосте ключа</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln страница, %L1 на хосте ключа и адрес сайта</numerusform>
            <numerusform>%Ln страницы, %L1 на хосте ключа и адрес сайта</numerusform>
            <numerusform>%Ln страниц, %L1 на хосте ключа и адрес сайта</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Пропущено или не прочитано (%Ln):</numerusform>
            <numerusform>Пропущено или не прочитано (%Ln):</numerusform>
            <numerusform>Пропущено или не прочитано (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Файлы Zentaporix (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>Файлы Sitemap и списки страниц (*.xml *.gz *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>Каждая страница сайта с её состоянием в каждой поисковой системе и охват каждой поисковой системы во времени</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>Страницы и инде&amp;кс...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>Генератор META-тегов</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>Перед отправкой страницы в поисковые системы убедитесь, что у неё есть META-теги Keywords и Description.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>Ключевые слова и описание</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>Создать META-тег</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>META-тег</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>Нажмите «Создать META-тег», затем «Копировать META-тег в буфер обмена». В HTML-редакторе вставьте его после тега &lt;HEAD&gt;.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>Копировать META-тег в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>Введите ключевые слова в поле «Ключевые слова».</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>Введите краткое описание сайта в поле «Описание».</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Прокси-сервер</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Адрес прокси:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Порт прокси:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>&amp;Язык окна:</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>Системный: язык рабочего стола</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>Новый язык появится при следующем запуске.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>Сайт не указывает список страниц (Страницы): система принимает адреса сайта</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>Ни одна страница из %1 не находится на %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>отправлено %1, %2 ждут завтрашней квоты</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>квота на сегодня исчерпана, %1 ждут завтрашней квоты</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>квота на сегодня исчерпана</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>сайт %1 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>Укажите: %1 (Сервис, Учётные записи…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>не входит в %1</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Чтение страниц</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>токен OAuth Яндекса</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>Выберите хост Яндекса для этого сайта (Сервис, Учётные записи…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>хост Яндекса %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>Sitemap добавлен</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>Sitemap не добавлен: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>квота %1 в день</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln уже в очереди Яндекса на переобход</numerusform>
            <numerusform>%Ln уже в очереди Яндекса на переобход</numerusform>
            <numerusform>%Ln уже в очереди Яндекса на переобход</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>Добавление Sitemap</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>Запрос пользователя</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Запрос квоты</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Отправка страниц</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln страница переобойдена роботом Яндекса с последнего запуска</numerusform>
            <numerusform>%Ln страницы переобойдены роботом Яндекса с последнего запуска</numerusform>
            <numerusform>%Ln страниц переобойдено роботом Яндекса с последнего запуска</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Робот Яндекса не смог обойти %Ln страницу: проверьте, что робот может до неё добраться</numerusform>
            <numerusform>Робот Яндекса не смог обойти %Ln страницы: проверьте, что робот может до них добраться</numerusform>
            <numerusform>Робот Яндекса не смог обойти %Ln страниц: проверьте, что робот может до них добраться</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>задачи на переобход не прочитаны: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>Чтение задач на переобход: %1 из %2</translation>
    </message>
</context>
<context>
    <name>YandexAccountPage</name>
    <message>
        <source>Yandex Webmaster</source>
        <translation>Яндекс Вебмастер</translation>
    </message>
    <message>
        <source>O&amp;Auth token:</source>
        <translation>&amp;Токен OAuth:</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Токен Яндекс OAuth с доступом к Яндекс Вебмастеру</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Хост:</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>Сайт среди хостов вашей учётной записи Яндекс Вебмастера</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>Найти &amp;хосты</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>Показывает хосты, доступные по токену</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (не подтверждён)</translation>
    </message>
</context>
</TS>
