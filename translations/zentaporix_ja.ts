<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <source>The site's property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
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
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>&amp;Token:</source>
        <translation>トークン(&amp;T):</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu's search resource platform</source>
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
    <message>
        <source> (not verified)</source>
        <translation>（未確認）</translation>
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
        <source>Enter your email or webmaster's email address</source>
        <translation>あなたまたはウェブマスターのメール アドレスを入力してください</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>住所:</translation>
    </message>
    <message>
        <source>Enter your company's address</source>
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
        <source>Enter your company's state</source>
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
        <source>Enter your company's zip code</source>
        <translation>会社の郵便番号を入力してください</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>Enter your company's phone number</source>
        <translation>会社の電話番号を入力してください</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>FAX:</translation>
    </message>
    <message>
        <source>Enter your company's fax number</source>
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
        <source>Before the first run, make the site's key with Tools, IndexNow key... and upload the key file to the site.</source>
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
        <source>Left out or not read (1):</source>
        <translation>除外または未読み取り (1):</translation>
    </message>
    <message>
        <source>Left out or not read (%L1):</source>
        <translation>除外または未読み取り (%L1):</translation>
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
        <source>Choose the Site's Pages</source>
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
        <source>%L1 pages, %L2 on the key's host</source>
        <translation>%L1 ページ、キーのホスト上に %L2 ページ</translation>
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
        <source>All engines (%1)</source>
        <translation>すべての検索エンジン（%1）</translation>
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
        <translation>成功</translation>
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
        <source>System: the desktop's language</source>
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
</TS>