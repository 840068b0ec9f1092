<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>Geben Sie die Baidu-Website für diese Website ein (Extras, Konten…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>das Baidu-Token ging unverschlüsselt (http), wie Baidu es beschreibt</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>Baidu-Token</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: nicht auf der Website</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: keine gültige Adresse</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Die Seiten werden gesendet</translation>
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
        <translation>T&amp;oken:</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>Das Token der API-Einreichungsseite der Suchressourcen-Plattform von Baidu</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>&amp;Website:</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>Die Website so, wie Baidu sie bestätigt hat, etwa www.example.com</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>Bing-API-Schlüssel</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>Wählen Sie die Bing-Website für diese Website (Extras, Konten…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>Kontingent heute noch %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Das Kontingent wird abgefragt</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Die Seiten werden gesendet</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Es wird gelesen, was Bing von den Seiten weiß: %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln Seite zurückgelesen: %1 im Index von Bing, %2 nicht</numerusform>
            <numerusform>%Ln Seiten zurückgelesen: %1 im Index von Bing, %2 nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln Seite neu im Index von Bing</numerusform>
            <numerusform>%Ln Seiten neu im Index von Bing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln Seite seit dem letzten Lesen aus dem Index von Bing gefallen</numerusform>
            <numerusform>%Ln Seiten seit dem letzten Lesen aus dem Index von Bing gefallen</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>Lesen angehalten: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln Seite bleibt für das Lesen von morgen</numerusform>
            <numerusform>%Ln Seiten bleiben für das Lesen von morgen</numerusform>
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
        <translation>API-Schlüssel (&amp;y):</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>Der API-Schlüssel der Bing Webmaster Tools (Einstellungen, API-Zugriff)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>&amp;URL der Website:</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>Die Website so, wie die Bing Webmaster Tools sie schreiben, etwa https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>Websites fi&amp;nden</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>Listet die Websites auf, die der Schlüssel erreicht</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>Das Programmverzeichnis %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>Das Programmverzeichnis %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>Das Programmverzeichnis %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts steht allein</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 gehört zu --submit</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget ändert die Aufzeichnung, was --dry-run nicht tut</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>Ungültige Zeitüberschreitung: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages braucht eine Datei oder eine Adresse</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key braucht eine Datei</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>DIR als Programmverzeichnis verwenden (Katalog, Konfiguration, Default.zpx und Report/).</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>Die Website ohne Fenster bei jeder Suchmaschine des Katalogs eintragen, eine Zeile je Suchmaschine ausgeben, dann enden. SITEFILE nennt die Website-Angaben; ohne sie wird Default.zpx verwendet.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>Mit --submit: Eine Anfrage, die so lange nicht vorankommt, schlägt fehl (Vorgabe 60; 0 wartet, so lange es dauert).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>Mit --submit: über diesen Proxy senden. Ohne ihn wird der im Fenster eingestellte Proxy verwendet, sonst https_proxy, http_proxy und no_proxy aus der Umgebung.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>Mit --submit: nur bei dieser Suchmaschine eintragen; mit --forget: nur vergessen, was diese Suchmaschine übernommen hat. NAME ist der Abschnitt der Suchmaschine oder ihre Beschriftung, etwa &quot;Bing (IndexNow)&quot;. Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>Mit --submit: die Sitemap, der Sitemap-Index oder die Textliste der Seiten, die IndexNow-Suchmaschinen erhalten, anstelle derjenigen der Website-Datei; ohne --changed genau diese Seiten.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>Mit --submit: die JSON-Schlüsseldatei des Google-Dienstkontos, das Google-Search-Console-Suchmaschinen verwenden, anstelle derjenigen der Website-Datei; nur ihr Eigentümer darf sie lesen.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>Mit --submit: IndexNow-Suchmaschinen nur die Seiten senden, die sie noch nicht übernommen haben, die, deren &lt;lastmod&gt; später ist als ihre Übernahme, und die aus der Sitemap verschwundenen, es sei denn, eine Sitemap ist nicht lesbar oder es sind mehr als die Hälfte dessen, was die Suchmaschine übernommen hat (dann zuerst --forget).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>Mit --submit oder --forget: ein JSON-Objekt je Zeile ausgeben: was vergessen wurde, eines je Suchmaschine, eines je ausgelassener Adresse oder nicht lesbarer Sitemap, eines am Ende.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>Mit --submit: die IndexNow-Schlüsseldatei prüfen und ausgeben, was an jede Suchmaschine gesendet würde, ohne einzutragen. Exit-Status 0, wenn die Schlüsselprüfung bestanden ist, sonst 1.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und enden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und enden.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>Trägt eine Website in einem Lauf bei vielen Suchmaschinen ein.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>Exit-Status von --submit: 0, wenn jede Suchmaschine OK geantwortet hat, 1, wenn eine fehlschlug oder nicht alles bekam, was sie sollte, 2, wenn der Lauf nicht möglich war oder keine Suchmaschine erreichte, 130, wenn er mit Strg+C angehalten wurde.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>Eine neuere %1 liegt in %2; Ihre bleibt erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>%n Adresse vergessen, die die Suchmaschinen für %1 übernommen haben</numerusform>
            <numerusform>%n Adressen vergessen, die die Suchmaschinen für %1 übernommen haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>%n Adresse vergessen, die %1 für %2 übernommen hat</numerusform>
            <numerusform>%n Adressen vergessen, die %1 für %2 übernommen hat</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>ausgelassen %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>Sitemap %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n Adresse ausgelassen; siehe %1</numerusform>
            <numerusform>%n Adressen ausgelassen; siehe %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>die Website-Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>die Website-Datei %1 ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>die Website-Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 ist keine Website-Datei</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>die Website hat keine URL, also gehört ihr keine Aufzeichnung übernommener Seiten</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>funktioniert nicht: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>funktioniert</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>gesetzt, nicht versucht: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>der Katalog %1 hat keine Suchmaschine %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>bei keiner Suchmaschine eingetragen: der Katalog %1 hat keine, die das kann</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>Allein oder mit --google-key: die Google-Zugangsdaten, den Bing-API-Schlüssel, das Yandex-OAuth-Token und das Baidu-Token (Extras, Konten...) auflisten, ob jedes noch funktioniert, mit einem Aufruf, der nichts einträgt, und wo sie gesucht wurden. Exit-Status 1, wenn ein gesetztes nicht funktioniert.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>gesucht in: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export steht allein</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>Vergessen, welche Seiten die Suchmaschinen für die Website übernommen haben (gespeichert in Ledger.db), damit der nächste Lauf sie alle sendet; mit --submit vor dem Lauf.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>Ausgeben, welche Seiten die Suchmaschinen für die Website übernommen haben, eine Zeile je Seite: die Suchmaschine, die Adresse, wann sie sie übernommen hat und das &lt;lastmod&gt; der Seite damals, durch Tabulatoren getrennt, Zeiten in UTC.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status steht allein</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>Ohne --submit, --forget, --accounts, --export oder --status öffnet sich das Fenster, mit geladener SITEFILE, wenn sie angegeben ist.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>Mit --submit: die Suchmaschinen nicht fragen, was ihr Index von den erhaltenen Seiten enthält, was die Prüfungen des Tages verbraucht.</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>Für jede Suchmaschine (oder die von --engine) ausgeben, wie viele Seiten der Website sie übernommen hat, wie viele auf sie warten und wie viele der von ihr geprüften in ihrem Index sind, wie das Register sie führt; mit --json eine Zeile je Suchmaschine und eine je Seite und Suchmaschine.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check gehört zu --status</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>Mit --status: jede Suchmaschine, die ihren Index zurückmeldet (Google, Bing und Yandex, wo der Katalog InspectPages=1 sagt), fragen, was er von den Seiten der Website enthält, im Rahmen des Tageskontingents, und nichts eintragen; gibt wie --submit eine Zeile je Suchmaschine aus, mit demselben Exit-Status.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>keine Suchmaschine geprüft: der Katalog %1 hat keine, die ihren Index zurückmeldet, oder bei keiner sind die Zugangsdaten gesetzt</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>Mit --submit: die Seiten senden, ohne jede zuvor live zu prüfen (Status, Weiterleitung, noindex, Canonical und robots.txt), wie es NoCheck=1 der Website-Datei tut.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>Google-Anmeldung</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Melden Sie sich bei Google an (Extras, Konten…) oder nennen Sie eine Schlüsseldatei eines Dienstkontos (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>Wählen Sie die Google-Property für diese Website (Extras, Konten…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>Die Website nennt keine Sitemap (Seiten): Google liest die Sitemap von der Website selbst</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google liest eine Sitemap von der Website selbst, nicht aus der Datei %1: Stellen Sie sie unter %2 bereit und nennen Sie diese Adresse als Seiten der Website</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, seitdem unverändert</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>eingereicht %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>noch nicht abgerufen</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>abgerufen %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>ausstehend</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln Fehler</numerusform>
            <numerusform>%Ln Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln Warnung</numerusform>
            <numerusform>%Ln Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>%Ln Adresse aufgeführt</numerusform>
            <numerusform>%Ln Adressen aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>Der Sitemap-Index wird gelesen</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>Der Status der Sitemap wird abgefragt</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>Die Sitemap wird eingereicht</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln Seite geprüft: %1 im Google-Index, %2 nicht</numerusform>
            <numerusform>%Ln Seiten geprüft: %1 im Google-Index, %2 nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln Seite neu im Google-Index</numerusform>
            <numerusform>%Ln Seiten neu im Google-Index</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln Seite seit der letzten Prüfung aus dem Google-Index gefallen</numerusform>
            <numerusform>%Ln Seiten seit der letzten Prüfung aus dem Google-Index gefallen</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>Prüfungen abgebrochen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln Seite wartet auf die Prüfungen von morgen</numerusform>
            <numerusform>%Ln Seiten warten auf die Prüfungen von morgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>Seiten werden geprüft: %1 von %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>durch robots.txt gesperrt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>kanonische Adresse anderswo</translation>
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
            <numerusform>%Ln Seite hält sich selbst aus dem Google-Index (%1)</numerusform>
            <numerusform>%Ln Seiten halten sich selbst aus dem Google-Index (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>erneut eingereicht für %Ln Seite, die Google gefunden oder gecrawlt und nicht indexiert hat</numerusform>
            <numerusform>erneut eingereicht für %Ln Seiten, die Google gefunden oder gecrawlt und nicht indexiert hat</numerusform>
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
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>OAuth-&amp;Client-ID:</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>Die Client-ID Ihrer eigenen Google-Cloud-Desktopanwendung (siehe Hilfe)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>Client-&amp;Geheimnis:</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>Bei Google &amp;anmelden</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Ab&amp;melden</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>&amp;Schlüssel des Dienstkontos:</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>Die JSON-Schlüsseldatei eines Dienstkontos, das Nutzer der Property ist; leer: das Konto, mit dem Sie angemeldet sind</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Property:</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>Die Property der Website in der Search Console, etwa https://www.example.com/ oder sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>Auf&amp;listen</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>&amp;Jede Sitemap eines Sitemap-Index einreichen</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>Geben Sie zuerst die Client-ID und das Geheimnis Ihrer Google-Cloud-Desktopanwendung ein (siehe Hilfe).</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>Warten auf Google in Ihrem Browser…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>Schlüssel des Dienstkontos wählen</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>Schlüsseldateien (*.json);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe – Inhalt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Die Hilfedatei %1 hat kein Thema %2.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>Die Seitenliste %1 enthält keine Adresse</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>Keine Sitemap von %1 konnte gelesen werden</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>Keine Seite von %1 liegt auf dem Host des Schlüssels %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln Sitemap konnte nicht gelesen werden</numerusform>
            <numerusform>%Ln Sitemaps konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln entfernte Adresse zurückgehalten, bis jede Sitemap lesbar ist</numerusform>
            <numerusform>%Ln entfernte Adressen zurückgehalten, bis jede Sitemap lesbar ist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln entfernte Adresse zurückgehalten: das ist mehr als die Hälfte dessen, was %1 übernommen hat. Ist die Website wirklich geschrumpft, vergessen Sie, was %1 übernommen hat (Von vorn beginnen oder zentaporix --forget), und starten Sie erneut</numerusform>
            <numerusform>%Ln entfernte Adressen zurückgehalten: das ist mehr als die Hälfte dessen, was %1 übernommen hat. Ist die Website wirklich geschrumpft, vergessen Sie, was %1 übernommen hat (Von vorn beginnen oder zentaporix --forget), und starten Sie erneut</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>Kein IndexNow-Schlüssel: Extras, IndexNow-Schlüssel...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>Der IndexNow-Schlüssel %1 ist ungültig: ein Schlüssel hat 8 bis 128 Zeichen aus a-z, A-Z, 0-9 und &quot;-&quot; (Extras, IndexNow-Schlüssel... erstellt einen)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>Die Adresse der Schlüsseldatei kann nicht aus %1 gebildet werden: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>Schlüsseldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Schlüsseldatei %1 nicht gefunden (HTTP %2): laden Sie sie in das Stammverzeichnis der Website hoch</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Schlüsseldatei %1 kann nicht gelesen werden (HTTP %2): laden Sie sie in das Stammverzeichnis der Website hoch</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>Schlüsseldatei %1 nicht gefunden (HTTP %2): laden Sie sie an diese Adresse hoch</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>Schlüsseldatei %1 kann nicht gelesen werden (HTTP %2): laden Sie sie an diese Adresse hoch</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>Schlüsseldatei %1 ist größer als 1 KiB: sie darf nur den Schlüssel enthalten</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>Schlüsseldatei %1 enthält den Schlüssel nicht</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>Schlüsseldatei %1 enthält den Schlüssel</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>Die IndexNow-Schlüsseldatei wird geprüft</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Die Seiten werden gelesen</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>übernommen (zuletzt eingereicht)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>wartet seit diesem Zeitpunkt auf das Kontingent der Suchmaschine</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>im Index: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>nicht im Index: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>Das Register enthält nichts zu dieser Seite.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>%1 neu</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>%1 unverändert</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>kein gültiges UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n Adresse nach den ersten %1 dieser Sitemap</numerusform>
            <numerusform>%n Adressen nach den ersten %1 dieser Sitemap</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>der Sitemap-Index selbst, der nur einmal gelesen wird</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>eine Sitemap, deren Adresse weder http noch https ist</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>keine gültige Adresse: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>ein Sitemap-Index in einem Sitemap-Index, dem nicht gefolgt wird</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 erneut angeboten</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>im Index (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>nicht im Index: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>wartet seit %1</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>übernommen %1, nicht geprüft</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>Seiten und Index</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Seiten</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>Zeigt die Seiten, deren Adresse diesen Text enthält</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>Such&amp;maschine:</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>&amp;Zustand:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>Eine Zeile je Seite: ihre Adresse, dann ihr Zustand bei jeder Suchmaschine</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>Alles, was das Register zur gewählten Seite enthält</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>Speichert die angezeigten Seiten als CSV-Datei</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>&amp;Abdeckung</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>Suchmasc&amp;hine:</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>Für jeden Tag, wie viele Seiten der Website im Index der Suchmaschine sind, außerhalb davon, wartend und nicht geprüft</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>Seiten und Index von %1</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>Jede Suchmaschine</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>Jeder Zustand</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>Im Index</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>Nicht im Index</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>Wartet auf das Kontingent</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>Übernommen, nicht geprüft</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>Nicht übernommen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln Seite</numerusform>
            <numerusform>%Ln Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>Seiten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>Noch keine Suchmaschine deckt die Website ab</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>Noch kein Lauf hat die Abdeckung dieser Suchmaschine gezählt</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1: gesetzt, aber dieser Lauf kann es nicht lesen (gesucht in: %2); für Läufe ohne Desktop aufbewahren (Extras, Konten…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>%1 neu</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>%1 unverändert</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>bei Paket %1 von %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>%Ln Adresse zuvor übernommen</numerusform>
            <numerusform>%Ln Adressen zuvor übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>%1 gesendet von (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>%Ln Adresse übernommen</numerusform>
            <numerusform>%Ln Adressen übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>zu senden: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>Fehlgeschlagen %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nichts geändert</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>Paket %1 von %2, %3 von %n Adresse übernommen, %4</numerusform>
            <numerusform>Paket %1 von %2, %3 von %n Adressen übernommen, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>Warten, wie die Suchmaschine es verlangt: %1 s</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>Anfrage wird an %1 gesendet</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>HTTP-Header wird empfangen</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>HTTP-Anfrage wird gesendet</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>%1 Byte Daten werden gesendet</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>HTTP-Antwort wird empfangen</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>%1 Byte Daten werden empfangen </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>Anfrage erledigt</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 erneut angeboten</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>Index zurückgelesen, nichts gesendet</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>Die Seiten werden geprüft: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln Seite ungeprüft gesendet: %1</numerusform>
            <numerusform>%Ln Seiten ungeprüft gesendet: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln Seite: Inhalt geändert</numerusform>
            <numerusform>%Ln Seiten: Inhalt geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln Seite nicht gesendet: lastmod verschoben, Inhalt gleich</numerusform>
            <numerusform>%Ln Seiten nicht gesendet: lastmod verschoben, Inhalt gleich</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>Die Seiten werden geprüft: %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln Seite mit einem &lt;lastmod&gt; in der Zukunft</numerusform>
            <numerusform>%Ln Seiten mit einem &lt;lastmod&gt; in der Zukunft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Zentaporix-Homepage</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>Ihre Website in einem Durchgang bei vielen Suchmaschinen anmelden</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix für Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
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
        <translation>Diese Software beruht zum Teil auf der Arbeit von Lucien Dabrowe.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix ist ein völlig kostenloses Programm zum Anmelden von Websites. Es meldet beliebige Seiten Ihrer Website bei den großen Suchmaschinen an.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Da Zentaporix kostenlos ist, besuchen Sie bitte kurz die Sponsoren oben im Hauptfenster. Ein Besuch beim Sponsor sorgt dafür, dass dieses Produkt immer KOSTENLOS bleibt.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Zentaporix-Website besuchen</translation>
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
        <translation>Konten</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>Ein geplanter Lauf (cron) erreicht den Geheimnisspeicher des Desktops nicht: damit werden die Zugangsdaten auch in einer Datei aufbewahrt, die nur Sie lesen können</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>Zugangsdaten auch für Läufe ohne Desktop aufbewahren (c&amp;ron), in einer Datei nur für Sie</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>IndexNow-Schlüssel</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>IndexNow-Suchmaschinen nehmen eine Anmeldung nur an, wenn Ihre Website diesen Schlüssel in einer nach ihm benannten Datei bereitstellt. Speichern Sie die Schlüsseldatei und laden Sie sie in das Stammverzeichnis Ihrer Website hoch, damit sie unter https://ihre-website/&lt;schlüssel&gt;.txt gelesen werden kann.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>IndexNow-Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>Neuen Schlüssel &amp;erzeugen</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>Schlüssel&amp;datei speichern...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>Schlüsseldatei &amp;prüfen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>IndexNow-Schlüsseldatei speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>Laden Sie sie nach %1 hoch</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>Ein IndexNow-Schlüssel ist 8 bis 128 Zeichen lang und enthält nur die Buchstaben a bis z und A bis Z, die Ziffern 0 bis 9 und „-“.</translation>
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
        <translation>Die Zentaporix-Website öffnen</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>Anleitung: Geben Sie einige Angaben zu Ihrer Website ein und klicken Sie dann auf „Nächste Seite“</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>Geben Sie die URL Ihrer Website ein</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>Geben Sie den Titel Ihrer Website ein</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>Geben Sie eine kurze Beschreibung Ihrer Website ein</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Schlüsselwörter:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>Geben Sie einige Schlüsselwörter durch Kommas getrennt ein</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>Wählen Sie die passendste Kategorie für Ihre Website</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>Geben Sie die Hauptsprache Ihrer Website an</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>Eine Sitemap, ein Sitemap-Index oder eine Liste Ihrer Seiten (eine Datei oder eine Adresse), die an IndexNow-Suchmaschinen geht</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>IndexNow-Suchmaschinen nur die Seiten senden, die sie noch nicht haben, die sich geändert haben oder entfernt wurden</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>Nur &amp;geänderte Seiten senden</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>Vergessen, welche Seiten die Suchmaschinen angenommen haben, damit der nächste Durchgang alle sendet</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>Von &amp;vorn beginnen</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>Geben Sie Ihren Namen oder den des Webmasters ein</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>Geben Sie den Namen Ihrer Firma ein</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>Geben Sie Ihre E-Mail-Adresse oder die des Webmasters ein</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>Geben Sie die Adresse Ihrer Firma ein</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>Geben Sie den Ort Ihrer Firma ein</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>Geben Sie das Bundesland Ihrer Firma ein</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>Geben Sie das Land Ihrer Firma ein</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>Geben Sie die Postleitzahl Ihrer Firma ein</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>Geben Sie die Telefonnummer Ihrer Firma ein</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>Geben Sie die Faxnummer Ihrer Firma ein</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>Von Datenträger &amp;laden...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>Website-Angaben von einem Datenträger laden</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>Auf Datenträger &amp;speichern...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>Website-Angaben auf einem Datenträger speichern</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Zur nächsten Seite gehen</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>Anleitung: Wählen Sie die Suchmaschinen, bei denen Sie anmelden möchten, und klicken Sie dann auf „Nächste Seite“.</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>Suchmaschinenliste</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>Suchmaschinen für die Anmeldung</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>Haken Sie die Suchmaschinen an, die die Website erhalten; der Durchgang meldet bei den angehakten an</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>Wählen Sie die Suchmaschinen, bei denen Sie Ihre Website anmelden möchten</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>Alle Suchmaschinen der Liste auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>Auswahl aller Suchmaschinen der Liste aufheben</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>Homepage &amp;besuchen</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>Die Homepage einer Suchmaschine besuchen</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>&amp;URL-Anmeldeseite besuchen</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>Die URL-Anmeldeseite einer Suchmaschine besuchen</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>IndexNow-Suchmaschinen geben jede angenommene Adresse an alle anderen weiter: eine davon genügt.</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>Erzeugen Sie vor dem ersten Durchgang den Schlüssel der Website mit Extras, IndexNow-Schlüssel... und laden Sie die Schlüsseldatei auf die Website hoch.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>Eine mit (Category) markierte Suchmaschine ordnet die Website in eine eigene Kategorie ein: prüfen Sie die Auswahl unter der Liste.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Zur vorherigen Seite gehen</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Status des Durchgangs</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Untätig</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>Noch nicht angemeldet.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>Eine Zeile je Suchmaschine: ihr Name, ihr Status und ihre Antwort</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>&amp;Jetzt anmelden</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>Ihre Website jetzt anmelden</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>Alle Vorgänge beenden</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Über&amp;springen</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>Aktuellen Vorgang überspringen</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>Protokolldatei an&amp;zeigen...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>Server&amp;antwort anzeigen</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>Serverantwort anzeigen</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>Das Protokoll eines früheren Durchgangs öffnen</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>Frühere Durch&amp;gänge</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>&amp;Manuell anmelden</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>Hier klicken, um mit dem Anmelden fortzufahren</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>Anleitung: Google, Bing, Yandex, Baidu, Naver und Seznam nehmen Websites über ihre Webmaster-Konsolen an. Wählen Sie eine aus, klicken Sie auf „Jetzt anmelden“ und folgen Sie den Anweisungen dort.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>Suchmaschinen mit manueller Anmeldung</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>Bitte wählen Sie eine Suchmaschine und klicken Sie dann auf „Jetzt anmelden“</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>Ihre Website manuell anmelden</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>Die Homepage der Suchmaschine besuchen</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>Manuell anmelden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>&amp;META-Tag-Generator...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>IndexNow-&amp;Schlüssel...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>&amp;Konten...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>&amp;Proxyserver einstellen...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Hilfe – Inhalt</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>&amp;Zentaporix-Website</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>Bitte wählen Sie eine Suchmaschine</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>Die Website-Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Suchmaschinen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>Serverantworten</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>Möchten Sie Ihre Website jetzt anmelden?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Wird angemeldet...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Wird angemeldet</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1: %2 OK, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>Möchten Sie die Protokolldatei ansehen?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>Die Anmeldung stoppen?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 gibt es noch nicht: ein Durchgang schreibt sie.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>Es konnte kein Programm gestartet werden, um %1 zu öffnen.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(keine Website)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 OK, %4 fehlgeschlagen</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Noch kein Durchgang</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>Website-Angaben laden</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>Website-Angaben speichern</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>Seiten der Website wählen</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>Bei jedem Durchgang von der Adresse gelesen</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>Die Website hat noch keine URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>Noch keine Suchmaschine hat Seiten von %1 angenommen</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>Alle Suchmaschinen (die Aufzeichnung kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>jede Suchmaschine</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>Vergessen, welche Seiten %1 für %2 angenommen hat? Der nächste Durchgang sendet sie alle erneut.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>Alle Suchmaschinen (%n Adresse)</numerusform>
            <numerusform>Alle Suchmaschinen (%n Adressen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n Adresse)</numerusform>
            <numerusform>%1 (%n Adressen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln Seite, %L1 auf dem Host des Schlüssels</numerusform>
            <numerusform>%Ln Seiten, %L1 auf dem Host des Schlüssels</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln Seite, %L1 auf dem Host des Schlüssels und die Adresse der Website</numerusform>
            <numerusform>%Ln Seiten, %L1 auf dem Host des Schlüssels und die Adresse der Website</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Ausgelassen oder nicht gelesen (%Ln):</numerusform>
            <numerusform>Ausgelassen oder nicht gelesen (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Zentaporix-Dateien (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>Sitemaps und Seitenlisten (*.xml *.gz *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>Jede Seite der Website mit ihrem Zustand bei jeder Suchmaschine, und die Abdeckung jeder Suchmaschine im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>Seiten und I&amp;ndex...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>META-Tag-Generator</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>Achten Sie darauf, dass Ihre Seite die META-Tags Keywords und Description hat, bevor Sie sie bei Suchmaschinen anmelden.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>Schlüsselwörter und Beschreibung</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Schlüsselwörter:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>META-Tag erzeugen</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>META-Tag</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>Klicken Sie auf „META-Tag erzeugen“ und dann auf „META-Tag in die Zwischenablage kopieren“. Öffnen Sie Ihren HTML-Editor und fügen Sie es nach dem &lt;HEAD&gt;-Tag ein.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>META-Tag in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>Geben Sie bitte einige Schlüsselwörter in das Feld „Schlüsselwörter“ ein.</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>Geben Sie bitte eine kurze Beschreibung Ihrer Website in das Feld „Beschreibung“ ein.</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Proxyserver</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Proxy-Adresse:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Proxy-Port:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>Sprache des &amp;Fensters:</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>System: die Sprache des Desktops</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>Eine neue Sprache erscheint beim nächsten Start.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>Die Website nennt keine Seitenliste (Seiten): die Suchmaschine übernimmt die Adressen der Website</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>Keine Seite von %1 liegt auf %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>%1 gesendet, %2 warten auf das Kontingent von morgen</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>Kontingent für heute aufgebraucht, %1 warten auf das Kontingent von morgen</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>Kontingent für heute aufgebraucht</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>der %1-Website %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>Geben Sie ein: %1 (Extras, Konten…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>nicht auf %1</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Die Seiten werden gelesen</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>Yandex-OAuth-Token</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>Wählen Sie den Yandex-Host für diese Website (Extras, Konten…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>dem Yandex-Host %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>Sitemap hinzugefügt</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>Sitemap nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>Kontingent %1 pro Tag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln bereits in Yandex&apos; Warteschlange zum erneuten Crawlen</numerusform>
            <numerusform>%Ln bereits in Yandex&apos; Warteschlange zum erneuten Crawlen</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>Die Sitemap wird hinzugefügt</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>Der Benutzer wird abgefragt</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Das Kontingent wird abgefragt</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Die Seiten werden gesendet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln Seite seit dem letzten Lauf vom Yandex-Robot neu gecrawlt</numerusform>
            <numerusform>%Ln Seiten seit dem letzten Lauf vom Yandex-Robot neu gecrawlt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Der Yandex-Robot konnte %Ln Seite nicht crawlen: Stellen Sie sicher, dass der Robot sie erreicht</numerusform>
            <numerusform>Der Yandex-Robot konnte %Ln Seiten nicht crawlen: Stellen Sie sicher, dass der Robot sie erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>Neu-Crawl-Aufträge nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>Die Neu-Crawl-Aufträge werden gelesen: %1 von %2</translation>
    </message>
</context>
<context>
    <name>YandexAccountPage</name>
    <message>
        <source>Yandex Webmaster</source>
        <translation>Yandex Webmaster</translation>
    </message>
    <message>
        <source>O&amp;Auth token:</source>
        <translation>OAuth-&amp;Token:</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Ein OAuth-Token von Yandex OAuth mit Zugriff auf Yandex Webmaster</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>Die Website unter den Hosts Ihres Yandex-Webmaster-Kontos</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>Hosts &amp;finden</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>Listet die Hosts auf, die das Token erreicht</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (nicht bestätigt)</translation>
    </message>
</context>
</TS>
