<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Bing</name>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln page read back: %1 in Bing&apos;s index, %2 not</numerusform>
            <numerusform>%Ln pages read back: %1 in Bing&apos;s index, %2 not</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln page newly in Bing&apos;s index</numerusform>
            <numerusform>%Ln pages newly in Bing&apos;s index</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln page dropped from Bing&apos;s index since the last reading</numerusform>
            <numerusform>%Ln pages dropped from Bing&apos;s index since the last reading</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln page left for tomorrow&apos;s readings</numerusform>
            <numerusform>%Ln pages left for tomorrow&apos;s readings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>Forgot %n address that the engines took for %1</numerusform>
            <numerusform>Forgot %n addresses that the engines took for %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>Forgot %n address that %1 took for %2</numerusform>
            <numerusform>Forgot %n addresses that %1 took for %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n address left out; see %1</numerusform>
            <numerusform>%n addresses left out; see %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln error</numerusform>
            <numerusform>%Ln errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln warning</numerusform>
            <numerusform>%Ln warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>%Ln address listed</numerusform>
            <numerusform>%Ln addresses listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln page inspected: %1 in Google&apos;s index, %2 not</numerusform>
            <numerusform>%Ln pages inspected: %1 in Google&apos;s index, %2 not</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln page newly in Google&apos;s index</numerusform>
            <numerusform>%Ln pages newly in Google&apos;s index</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln page dropped from Google&apos;s index since the last inspection</numerusform>
            <numerusform>%Ln pages dropped from Google&apos;s index since the last inspection</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln page left for tomorrow&apos;s inspections</numerusform>
            <numerusform>%Ln pages left for tomorrow&apos;s inspections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) kept out of Google&apos;s index by the page itself (%1)</source>
        <extracomment>%1 lists the reasons, such as &quot;noindex: 2, not found: 1&quot;</extracomment>
        <translation>
            <numerusform>%Ln page kept out of Google&apos;s index by the page itself (%1)</numerusform>
            <numerusform>%Ln pages kept out of Google&apos;s index by the page itself (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>submitted again for %Ln page Google found or crawled and did not index</numerusform>
            <numerusform>submitted again for %Ln pages Google found or crawled and did not index</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln sitemap could not be read</numerusform>
            <numerusform>%Ln sitemaps could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln address removed from the pages held back until every sitemap can be read</numerusform>
            <numerusform>%Ln addresses removed from the pages held back until every sitemap can be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln address removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</numerusform>
            <numerusform>%Ln addresses removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n address after the first %1 of this sitemap</numerusform>
            <numerusform>%n addresses after the first %1 of this sitemap</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln page</numerusform>
            <numerusform>%Ln pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>%Ln address taken before</numerusform>
            <numerusform>%Ln addresses taken before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>%Ln address taken</numerusform>
            <numerusform>%Ln addresses taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>batch %1 of %2, %3 of %n address taken, %4</numerusform>
            <numerusform>batch %1 of %2, %3 of %n addresses taken, %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln page sent unchecked: %1</numerusform>
            <numerusform>%Ln pages sent unchecked: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln page: content changed</numerusform>
            <numerusform>%Ln pages: content changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln page not sent: lastmod moved, content the same</numerusform>
            <numerusform>%Ln pages not sent: lastmod moved, content the same</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln page with a &lt;lastmod&gt; in the future</numerusform>
            <numerusform>%Ln pages with a &lt;lastmod&gt; in the future</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>All engines (%n address)</numerusform>
            <numerusform>All engines (%n addresses)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n address)</numerusform>
            <numerusform>%1 (%n addresses)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln page, %L1 on the key&apos;s host</numerusform>
            <numerusform>%Ln pages, %L1 on the key&apos;s host</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln page, %L1 on the key&apos;s host, and the site&apos;s address</numerusform>
            <numerusform>%Ln pages, %L1 on the key&apos;s host, and the site&apos;s address</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Left out or not read (%Ln):</numerusform>
            <numerusform>Left out or not read (%Ln):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln already in Yandex&apos;s recrawl queue</numerusform>
            <numerusform>%Ln already in Yandex&apos;s recrawl queue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln page recrawled by Yandex&apos;s robot since the last run</numerusform>
            <numerusform>%Ln pages recrawled by Yandex&apos;s robot since the last run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Yandex&apos;s robot could not crawl %Ln page: make sure the robot can reach it</numerusform>
            <numerusform>Yandex&apos;s robot could not crawl %Ln pages: make sure the robot can reach them</numerusform>
        </translation>
    </message>
</context>
</TS>
