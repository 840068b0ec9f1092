<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>このサイトの Baidu サイトを入力してください (ツール、アカウント…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>Baidu トークンは Baidu の説明どおり暗号化されずに (http) 送られました</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>Baidu トークン</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: サイト上にありません</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: 有効なアドレスではありません</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>ページを送信しています</translation>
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
        <translation>トークン(&amp;T):</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>Baidu 検索リソース プラットフォームの API 送信ページにあるトークン</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>サイト(&amp;I):</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>Baidu が確認したサイト（例: www.example.com）</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>Bing API キー</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>このサイトの Bing サイトを選んでください (ツール、アカウント…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>本日の残り割り当て量 %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>割り当て量を問い合わせています</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>ページを送信しています</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Bing がページについて把握している内容を読み取り中: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln ページを読み取り: Bing のインデックスに %1、なし %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln ページが新たに Bing のインデックスに登録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>前回の読み取り以降 %Ln ページが Bing のインデックスから外れました</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>読み取りを中止: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln ページを明日の読み取りに残しました</numerusform>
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
        <translation>API キー(&amp;Y):</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>Bing Webmaster Tools の API キー（設定、API アクセス）</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>サイトの URL(&amp;U):</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>Bing Webmaster Tools での表記どおりのサイト（例: https://www.example.com/）</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>サイトを検索(&amp;N)</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>キーでアクセスできるサイトを一覧表示します</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>プログラム ディレクトリ %1 を作成できません。</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>プログラム ディレクトリ %1 がありません。</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>プログラム ディレクトリ %1 を読み取れません。</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts は単独で指定します</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 は --submit と一緒に指定します</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget は記録を変更しますが、--dry-run は変更しません</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>タイムアウトが無効です: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages にはファイルまたはアドレスが必要です</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key にはファイルが必要です</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>予期しない引数です: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>DIR をプログラム ディレクトリ (カタログ、設定、Default.zpx、Report/) として使います。</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>ウィンドウを開かずにカタログのすべての検索エンジンにサイトを送信し、検索エンジンごとに 1 行を出力して終了します。SITEFILE はサイト情報を指定します。省略すると Default.zpx を使います。</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>--submit と共に: この時間進まない要求は失敗します (既定 60。0 は必要なだけ待ちます)。</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>--submit と共に: このプロキシ経由で送信します。省略すると、ウィンドウで設定したプロキシ、なければ環境の https_proxy、http_proxy、no_proxy を使います。</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>--submit と共に: この検索エンジンにだけ送信します。--forget と共に: この検索エンジンが受け付けた分だけ忘れます。NAME は検索エンジンのセクションまたは表示名 (&quot;Bing (IndexNow)&quot; など) です。複数回指定できます。</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>--submit と共に: IndexNow 検索エンジンに渡すページのサイトマップ、サイトマップ インデックス、またはテキストの一覧で、サイト ファイルのものの代わりに使います。--changed がなければ、まさにそのページを送ります。</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>--submit と共に: Google Search Console 検索エンジンが使う Google サービス アカウントの JSON キー ファイルで、サイト ファイルのものの代わりに使います。所有者だけが読み取れる必要があります。</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>--submit と共に: IndexNow 検索エンジンには、まだ受け付けていないページ、受け付けた後に &lt;lastmod&gt; が更新されたページ、サイトマップからなくなったページだけを送ります。ただし、サイトマップを読み取れない場合や、検索エンジンが受け付けた分の半分を超える場合は除きます (その場合は先に --forget)。</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>--submit または --forget と共に: 1 行に 1 つの JSON オブジェクトを出力します。忘れた内容、検索エンジンごとに 1 つ、除外したアドレスや読み取れないサイトマップごとに 1 つ、最後に 1 つです。</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>--submit と共に: IndexNow キー ファイルを確認し、各検索エンジンに送る内容を送信せずに出力します。キーの確認に合格すれば終了ステータス 0、そうでなければ 1 です。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>1 回の実行で Web サイトを多くの検索エンジンに送信します。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>--submit の終了ステータス: すべての検索エンジンが OK と答えたら 0、いずれかが失敗したか受け取るべきものをすべて受け取らなかったら 1、実行できなかったかどの検索エンジンにも届かなかったら 2、Ctrl+C で停止したら 130 です。</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>新しい %1 が %2 にあります。お使いのものはそのまま残します。</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>検索エンジンが %1 について受け付けた %n 件のアドレスを忘れました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>%1 が %2 について受け付けた %n 件のアドレスを忘れました</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>除外 %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>サイトマップ %1 を読み取れません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n 件のアドレスを除外しました。%1 を参照してください</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>サイト ファイル %1 がありません</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>サイト ファイル %1 はディレクトリです</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>サイト ファイル %1 を読み取れません</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 はサイト ファイルではありません</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>サイトに URL がないため、受け付けられたページの記録はありません</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>使えません: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>使えます</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>設定済み、未確認: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>カタログ %1 に検索エンジン %2 はありません</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>どこにも送信しませんでした: カタログ %1 に送信できる検索エンジンがありません</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>単独で、または --google-key と共に: Google の認証情報、Bing API キー、Yandex OAuth トークン、Baidu トークン (ツール、アカウント...) を一覧にし、それぞれがまだ使えるかを何も送信しない呼び出しで確かめ、どこを探したかを示します。設定済みのものが使えないとき終了ステータスは 1 です。</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>探した場所: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export は単独で指定します</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>検索エンジンがサイトのどのページを受け付けたか (Ledger.db に保存) を忘れ、次回の実行ですべて送るようにします。--submit と共に指定すると実行の前に行います。</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>検索エンジンがサイトのどのページを受け付けたかを 1 ページ 1 行で表示します: 検索エンジン、アドレス、受け付けた日時、その時点のページの &lt;lastmod&gt; をタブ区切りで、時刻は UTC です。</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status は単独で指定します</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>--submit、--forget、--accounts、--export、--status のいずれもなければウィンドウが開き、SITEFILE を指定するとそれを読み込みます。</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>--submit と共に: ページを受け取った検索エンジンに、そのインデックスの内容を問い合わせません (1 日の検査回数を使うため)。</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>検索エンジンごと (または --engine の検索エンジン) に、サイトのページをいくつ受け付け、いくつが送信待ちで、検査したもののうちいくつがインデックスにあるかを記録のとおり表示します。--json では検索エンジンごとに 1 行、ページと検索エンジンごとに 1 行です。</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check は --status と一緒に使います</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>--status と併用: インデックスを読み戻せる各検索エンジン (カタログに InspectPages=1 とある Google、Bing、Yandex) に、サイトのページについてインデックスが持つ内容をその日の割り当ての範囲で問い合わせ、何も送信しません。--submit と同じく検索エンジンごとに 1 行を出力し、終了ステータスも同じです。</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>どの検索エンジンも確認されませんでした: カタログ %1 にインデックスを読み戻せるものがないか、どれも資格情報が設定されていません</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>--submit と併用: 各ページを事前にライブで確認せずに (ステータス、リダイレクト、noindex、canonical、robots.txt) 送信します。サイト ファイルの NoCheck=1 と同じです。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>ヘルプ ファイル %1 が見つかりません</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>Google のサインイン</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Google にサインインするか (ツール、アカウント…)、サービス アカウントのキー ファイルを指定してください (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>このサイトの Google プロパティを選んでください (ツール、アカウント…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>サイトにサイトマップの指定がありません (ページ): Google はサイトマップをサイト自体から読み取ります</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google はサイトマップをファイル %1 からではなくサイト自体から読み取ります: %2 で公開し、そのアドレスをサイトのページとして指定してください</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1、その後変更なし</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>送信 %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>ダウンロード %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>処理待ち</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>エラー %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>警告 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>%Ln 件のアドレスを掲載</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>サイトマップ インデックスを読み取っています</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>サイトマップの状態を問い合わせています</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>サイトマップを送信しています</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln ページを検査: Google のインデックスに %1、なし %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln ページが新たに Google のインデックスに登録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln ページが前回の検査以降 Google のインデックスから削除</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>検査を中止: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln ページは明日の検査に回ります</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>ページを検査中: %1 / %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>robots.txt によるブロック</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>別の正規 URL</translation>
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
            <numerusform>%Ln ページがページ自身の理由で Google のインデックス外 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>Google が検出またはクロールしてインデックスしなかった %Ln ページのため再送信</numerusform>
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
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>OAuth クライアント ID(&amp;C):</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>ご自身の Google Cloud デスクトップ アプリのクライアント ID（ヘルプを参照）</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>クライアント シークレット(&amp;S):</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>Google でログイン(&amp;I)</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>ログアウト(&amp;O)</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>サービス アカウントのキー(&amp;K):</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>プロパティのユーザーであるサービス アカウントの JSON キー ファイル。空欄: ログインしたアカウント</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>プロパティ(&amp;P):</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>Search Console でのサイトのプロパティ（例: https://www.example.com/ または sc-domain:example.com）</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>一覧(&amp;L)</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>サイトマップ インデックスの各サイトマップを個別に送信(&amp;E)</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>ログイン済み</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 としてログイン済み</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>先に Google Cloud のデスクトップ アプリケーションのクライアント ID とシークレットを入力してください (ヘルプを参照)。</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>ブラウザーで Google を待っています…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>サービス アカウントのキーを選択</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>キー ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>ヘルプ ファイル %1 にトピック %2 がありません。</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>ページ一覧 %1 にアドレスがありません</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>%1 のサイトマップを 1 つも読み取れませんでした</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>%1 のどのページもキーのホスト %2 上にありません</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln 件のサイトマップを読み取れませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>削除された %Ln 件のアドレスを、すべてのサイトマップを読み取れるまで保留しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>削除された %Ln 件のアドレスを保留しました: %1 が受け付けた分の半分を超えています。サイトが本当に縮小したのなら、%1 が受け付けた分を忘れて (最初から、または zentaporix --forget) もう一度実行してください</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>IndexNow キーがありません: ツール、IndexNow キー...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>IndexNow キー %1 は無効です: キーは a-z、A-Z、0-9、&quot;-&quot; からなる 8 ～ 128 文字です (ツール、IndexNow キー... で作成できます)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>%1 からキー ファイルのアドレスを作れません: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>キー ファイル %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>キー ファイル %1 が見つかりません (HTTP %2): サイトのルートにアップロードしてください</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>キー ファイル %1 を読み取れません (HTTP %2): サイトのルートにアップロードしてください</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>キー ファイル %1 が見つかりません (HTTP %2): そのアドレスにアップロードしてください</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>キー ファイル %1 を読み取れません (HTTP %2): そのアドレスにアップロードしてください</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>キー ファイル %1 は 1 KiB を超えています: キーだけを含める必要があります</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>キー ファイル %1 にキーがありません</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>キー ファイル %1 にキーがあります</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>IndexNow キー ファイルを確認しています</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>ページを読み取っています</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>%1 の履歴</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>受け付け済み (最後の送信)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>検索エンジンの割り当て待ち (開始日時)</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>インデックスにあり: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>インデックスになし: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>記録にはこのページの情報がありません。</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>新規 %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>削除 %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>変更なし %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>有効な UTF-8 ではありません</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>このサイトマップの最初の %1 件より後の %n 件のアドレス</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>サイトマップインデックス自体（一度だけ読み込みます）</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>http でも https でもないアドレスのサイトマップ</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>有効なアドレスではありません: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>サイトマップインデックス内のサイトマップインデックス（たどりません）</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 件を再送</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>インデックスにあり (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>インデックスになし: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>%1 から待機中</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>%1 に受け付け、未確認</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>ページとインデックス</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>ページ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S):</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>アドレスにこの文字列を含むページを表示します</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>検索エンジン(&amp;E):</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>状態(&amp;T):</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>ページごとに 1 行: アドレスと、検索エンジンごとの状態</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>履歴(&amp;H)...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>選んだページについて記録にあるすべて</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>エクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>表示中のページを CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>カバレッジ(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>検索エンジン(&amp;N):</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>カバレッジ</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>日ごとの、検索エンジンのインデックスにあるページ数、ないページ数、待機中と未確認のページ数</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>%1 のページとインデックス</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>すべての検索エンジン</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>すべての状態</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>インデックスにあり</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>インデックスになし</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>割り当て待ち</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>受け付け済み、未確認</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>未受け付け</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>ページのエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>まだサイトをカバーしている検索エンジンはありません</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>この検索エンジンのカバレッジを数えた実行はまだありません</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1 は設定されていますが、この実行では読み取れません (探した場所: %2)。デスクトップなしの実行用にも保存してください (ツール、アカウント…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>新規 %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>削除 %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>変更なし %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>バッチ %1/%2 で (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>以前に %Ln 件のアドレスを受付済み</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>(%2) のうち %1 件を送信</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>%Ln 件のアドレスを受付</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>送信予定: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>失敗 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>バッチ %1/%2、%n 件中 %3 件受付済み、%4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>検索エンジンの求めに応じて待機中: %1 秒</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>%1 に要求を送信しています</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>HTTP ヘッダーを受信しています</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>HTTP 要求を送信しています</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>%1 バイトのデータを送信しています</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>HTTP 応答を受信しています</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>%1 バイトのデータを受信しています </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>要求が完了しました</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 件を再送</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>インデックスを読み戻しました。何も送信していません</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>ページを確認中: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln ページを未確認のまま送信: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln ページ: 内容が変更されました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln ページを送信しません: lastmod は変わりましたが内容は同じです</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>ページを確認中: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>&lt;lastmod&gt; が未来の日付のページ: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Zentaporix ホームページ</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>一度の実行で Web サイトを多くの検索エンジンに登録</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix for Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>バージョン 1.0</translation>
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
        <translation>このソフトウェアの一部は Lucien Dabrowe の成果に基づいています。</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix は完全無料の Web サイト登録プログラムです。Web サイトの任意のページを主要な検索エンジンに登録します。</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Zentaporix は無料です。メイン ウィンドウ上部のスポンサーにぜひお立ち寄りください。スポンサーへの訪問が、この製品をいつまでも無料に保ちます。</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Zentaporix の Web サイトへ</translation>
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
        <translation>アカウント</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>スケジュール実行 (cron) はデスクトップのシークレットストアに届きません。これを選ぶと、認証情報はあなただけが読めるファイルにも保存されます</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>デスクトップなしの実行 (cron) 用にも認証情報を自分だけのファイルに保存する(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>IndexNow キー</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>IndexNow の検索エンジンは、サイトがこのキーをキー名のファイルで公開している場合にだけ送信を受け付けます。キー ファイルを保存して Web サイトのルートにアップロードし、https://your-site/&lt;key&gt;.txt で読めるようにしてください。</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>キー:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>IndexNow キー</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>新しいキーを生成(&amp;G)</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>キー ファイルを保存(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>キー ファイルを確認(&amp;C)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>IndexNow キー ファイルの保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキスト ファイル (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>%1 にアップロードしてください</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>IndexNow キーは 8 ～ 128 文字で、a ～ z と A ～ Z の英字、0 ～ 9 の数字、「-」だけを含みます。</translation>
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
        <translation>Zentaporix の Web サイトを開く</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>手順: サイトの情報を入力し、[次のページ] ボタンをクリックしてください</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>サイト情報</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>サイトの URL を入力してください</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>サイトのタイトルを入力してください</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>サイトの簡単な説明を入力してください</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>キーワードをコンマで区切って入力してください</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>サイトに最も適したカテゴリを選択してください</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>サイトの主な言語を入力してください</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>IndexNow の検索エンジンに送信するサイトマップ、サイトマップ インデックス、またはページ一覧（ファイルまたはアドレス）</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>IndexNow の検索エンジンには、未受信・変更・削除されたページだけを送信します</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>変更されたページだけ送信(&amp;C)</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>検索エンジンが受け取ったページの記録を消し、次の実行ですべて送信します</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>最初から(&amp;O)</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>あなたまたはウェブマスターの名前を入力してください</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>会社:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>会社名を入力してください</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>あなたまたはウェブマスターのメール アドレスを入力してください</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>住所:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>会社の住所を入力してください</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>市区町村:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>会社の所在地の市区町村を入力してください</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>都道府県:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>会社の所在地の都道府県を入力してください</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>国:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>会社の所在国を入力してください</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>郵便番号:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>会社の郵便番号を入力してください</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>会社の電話番号を入力してください</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>FAX:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>会社の FAX 番号を入力してください</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>ディスクから読み込み(&amp;L)...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>ディスクからサイト情報を読み込みます</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>ディスクに保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>サイト情報をディスクに保存します</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>ヘルプ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>次のページ(&amp;N)</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>次のページへ進みます</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>手順: 登録先の検索エンジンを選び、[次のページ] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>検索エンジン一覧</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>登録先の検索エンジン</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>サイトを送る検索エンジンにチェックを付けてください。実行するとチェックしたものに登録します</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>サイトを登録する検索エンジンを選択してください</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>すべて選択(&amp;S)</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>一覧のすべての検索エンジンを選択します</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>すべて解除(&amp;D)</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>一覧のすべての検索エンジンの選択を解除します</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>ホームページへ(&amp;V)</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>検索エンジンのホームページを開きます</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>URL 登録ページへ(&amp;A)</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>検索エンジンの URL 登録ページを開きます</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>IndexNow の検索エンジンは受け取ったアドレスを互いに共有するため、どれか 1 つで十分です。</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>最初の実行の前に、[ツール] の [IndexNow キー...] でサイトのキーを作成し、キー ファイルをサイトにアップロードしてください。</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>(Category) の付いた検索エンジンは独自のカテゴリにサイトを分類します。一覧の下の選択を確認してください。</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>前のページ(&amp;P)</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>前のページへ戻ります</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>サイト登録</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>実行状況</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状況:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>まだ登録していません。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>検索エンジンごとに 1 行: 名前、状況、応答</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>今すぐ登録(&amp;S)</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>今すぐサイトを登録します</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>すべての処理を停止します</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>スキップ(&amp;K)</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>現在の処理をスキップします</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>ログ ファイルを表示(&amp;L)...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>ログ ファイルを表示します</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>サーバーの応答を表示(&amp;R)</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>サーバーの応答を表示します</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>以前の実行のログを開きます</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>以前の実行(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>手動登録(&amp;M)</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>ここをクリックして登録を続けます</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>手順: Google、Bing、Yandex、Baidu、Naver、Seznam はウェブマスター ツールでサイトを受け付けます。1 つ選んで [今すぐ登録] ボタンをクリックし、表示される指示に従ってください。</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>手動登録の検索エンジン</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>検索エンジンを選んで [今すぐ登録] ボタンをクリックしてください</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>サイトを手動で登録します</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>検索エンジンのホームページを開きます</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>手動登録</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>META タグ ジェネレーター(&amp;M)...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>IndexNow キー(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>アカウント(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>プロキシ サーバーの設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>ヘルプの目次(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>Zentaporix の Web サイト(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>検索エンジンを選択してください</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>サイト ファイル %1 がありません。</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>検索エンジン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>サーバーの応答</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>アドレス数</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>今すぐ Web サイトを登録しますか?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>登録しています...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>準備しています</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>登録しています</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1: 成功 %2、失敗 %3</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了しました</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>ログ ファイルを表示しますか?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>登録を停止しますか?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 はまだありません。実行すると作成されます。</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>%1 を開くプログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(サイトなし)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — 成功 %3、失敗 %4</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>まだ実行していません</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>サイト情報の読み込み</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>サイト情報の保存</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>サイトのページを選択</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>実行のたびにアドレスから読み取ります</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み取っています...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>サイトにまだ URL がありません</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>%1 のページを受け取った検索エンジンはまだありません</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>すべての検索エンジン（記録を読み取れません）</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>すべての検索エンジン</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>%1 が %2 について受け取ったページの記録を消しますか? 次の実行ですべて再送信します。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>すべての検索エンジン (%n 件のアドレス)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n 件のアドレス)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln ページ、キーのホスト上に %L1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln ページ、キーのホスト上に %L1、およびサイトのアドレス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>除外または未読み取り (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Zentaporix ファイル (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>サイトマップとページ一覧 (*.xml *.gz *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>サイトの各ページと検索エンジンごとの状態、および各検索エンジンのカバレッジの推移</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>ページとインデックス(&amp;X)...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>META タグ ジェネレーター</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>検索エンジンに登録する前に、ページに Keywords と Description の META タグがあることを確認してください。</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>キーワードと説明</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>META タグを生成</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>META タグ</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>[META タグを生成] をクリックしてから [META タグをクリップボードにコピー] をクリックしてください。HTML エディターで &lt;HEAD&gt; タグの後に挿入してください。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>META タグをクリップボードにコピー</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>[キーワード] ボックスにキーワードを入力してください。</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>[説明] ボックスにサイトの簡単な説明を入力してください。</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>プロキシ サーバー</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>プロキシのアドレス:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>プロキシのポート:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>ウィンドウの言語(&amp;W):</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>システム: デスクトップの言語</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>新しい言語は次回の起動時に表示されます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>サイトにページ一覧の指定がありません (ページ): 検索エンジンはサイトのアドレスを受け付けます</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>%1 のどのページも %2 上にありません</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>%1 件送信、%2 件は明日の割り当て量待ち</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>本日の割り当て量を使い切りました。%1 件は明日の割り当て量待ち</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>本日の割り当て量を使い切りました</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>%1 サイト %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>%1 を入力してください (ツール、アカウント…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>%1 にありません</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>ページを読み取っています</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>Yandex OAuth トークン</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>このサイトの Yandex ホストを選んでください (ツール、アカウント…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>Yandex ホスト %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>サイトマップを追加しました</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>サイトマップを追加できませんでした: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>割り当て量 1 日 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln 件は Yandex の再クロール待ちに登録済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>サイトマップを追加しています</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>ユーザーを問い合わせています</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>割り当て量を問い合わせています</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>ページを送信しています</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>前回の実行以降、Yandex のロボットが %Ln ページを再クロールしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Yandex のロボットが %Ln ページをクロールできませんでした: ロボットがアクセスできることを確認してください</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>再クロールタスクを読み取れません: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>再クロールタスクを読み取り中: %1 / %2</translation>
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
        <translation>OAuth トークン(&amp;A):</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Yandex Webmaster にアクセスできる Yandex OAuth のトークン</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>ホスト(&amp;H):</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>Yandex Webmaster アカウントのホストのうち、このサイト</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>ホストを検索(&amp;D)</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>トークンでアクセスできるホストを一覧表示します</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation>（未確認）</translation>
    </message>
</context>
</TS>
