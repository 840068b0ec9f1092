<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>请输入此网站的百度站点（工具、账号…）</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>百度令牌按百度文档以未加密方式（http）发送</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>百度令牌</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: 不在该站点上</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: 不是有效的地址</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>正在发送页面</translation>
    </message>
</context>
<context>
    <name>BaiduAccountPage</name>
    <message>
        <source>Baidu</source>
        <translation>百度</translation>
    </message>
    <message>
        <source>&amp;Token:</source>
        <translation>令牌(&amp;T)：</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>百度搜索资源平台 API 提交页面上的令牌</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>站点(&amp;I)：</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>百度验证的站点，例如 www.example.com</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>Bing API 密钥</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>请选择此网站的 Bing 站点（工具、账号…）</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>今日剩余配额 %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>正在查询配额</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>正在发送页面</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>正在读取 Bing 对各页面的了解：第 %1 个，共 %2 个</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>已读回 %Ln 个页面：%1 个在 Bing 索引中，%2 个不在</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln 个页面新进入 Bing 索引</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>自上次读取以来 %Ln 个页面已从 Bing 索引中移除</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>读取已停止：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln 个页面留待明天读取</numerusform>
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
        <translation>API 密钥(&amp;Y)：</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>Bing Webmaster Tools 的 API 密钥（设置，API 访问）</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>网站 URL(&amp;U)：</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>与 Bing Webmaster Tools 中写法一致的网站，例如 https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>查找网站(&amp;N)</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>列出该密钥可访问的网站</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>无法创建程序目录 %1。</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>程序目录 %1 不存在。</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>无法读取程序目录 %1。</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts 须单独使用</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 须与 --submit 一起使用</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget 会更改记录，而 --dry-run 不会</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>无效的超时：%1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages 需要一个文件或地址</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key 需要一个文件</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>使用 DIR 作为程序目录（目录清单、配置、Default.zpx 和 Report/）。</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>不打开窗口，将网站提交给目录清单中的每个搜索引擎，每个搜索引擎输出一行，然后结束。SITEFILE 指定网站信息；不指定则使用 Default.zpx。</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>与 --submit 一起：请求在这么长时间内没有进展即失败（默认 60；0 表示一直等待）。</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>与 --submit 一起：通过此代理发送。不指定时使用窗口中设置的代理，否则使用环境中的 https_proxy、http_proxy 和 no_proxy。</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>与 --submit 一起：只提交给此搜索引擎；与 --forget 一起：只忘记此搜索引擎接受的内容。NAME 是搜索引擎的节名或其显示名称，例如 &quot;Bing (IndexNow)&quot;。可多次指定。</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>与 --submit 一起：IndexNow 搜索引擎要获得的页面的站点地图、站点地图索引或文本列表，代替网站文件中的设置；不加 --changed 时正好发送这些页面。</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>与 --submit 一起：Google Search Console 搜索引擎使用的 Google 服务账号的 JSON 密钥文件，代替网站文件中的设置；只有其所有者可以读取。</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>与 --submit 一起：只向 IndexNow 搜索引擎发送它们尚未接受的页面、&lt;lastmod&gt; 晚于接受时间的页面以及已从站点地图中消失的页面，除非某个站点地图无法读取或这些页面超过该搜索引擎已接受数量的一半（此时请先 --forget）。</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>与 --submit 或 --forget 一起：每行输出一个 JSON 对象：忘记的内容、每个搜索引擎一个、每个被省略的地址或无法读取的站点地图一个、最后一个。</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>与 --submit 一起：检查 IndexNow 密钥文件并输出将发送给每个搜索引擎的内容，但不提交。密钥检查通过时退出状态为 0，否则为 1。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>显示此帮助并结束。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>显示版本并结束。</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>一次运行即可将网站提交给众多搜索引擎。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>--submit 的退出状态：每个搜索引擎都回答 OK 时为 0，有搜索引擎失败或未获得应得的全部内容时为 1，无法运行或未到达任何搜索引擎时为 2，按 Ctrl+C 停止时为 130。</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>%2 中有更新的 %1；您的文件保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>已忘记搜索引擎为 %1 接受的 %n 个地址</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>已忘记 %1 为 %2 接受的 %n 个地址</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>已省略 %1：%2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>无法读取站点地图 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>已省略 %n 个地址；请参阅 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>网站文件 %1 不存在</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>网站文件 %1 是一个目录</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>无法读取网站文件 %1</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 不是网站文件</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>网站没有 URL，因此没有属于它的已接受页面记录</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>无效：%1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>已设置，未检查：%1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>目录清单 %1 中没有搜索引擎 %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>未提交给任何搜索引擎：目录清单 %1 中没有可以提交的搜索引擎</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>单独使用或与 --google-key 一起使用：列出 Google 凭据、Bing API 密钥、Yandex OAuth 令牌和百度令牌（工具、账号...），以一次不提交任何内容的调用检查每个是否仍然有效，并说明在何处查找。已设置的某项无效时退出状态为 1。</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>查找位置：%1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export 须单独使用</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>忘记搜索引擎已接受网站的哪些页面（保存在 Ledger.db 中），使下次运行全部发送；与 --submit 一起时在运行之前执行。</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>输出搜索引擎已接受网站的哪些页面，每页一行：搜索引擎、地址、接受的时间以及当时页面的 &lt;lastmod&gt;，以制表符分隔，时间为 UTC。</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status 须单独使用</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>不带 --submit、--forget、--accounts、--export 或 --status 时打开窗口，若给出 SITEFILE 则加载它。</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>与 --submit 一起：不在搜索引擎收到页面后询问其索引中的情况（这会消耗当天的检查次数）。</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>按记录输出每个搜索引擎（或 --engine 指定的）接受了网站的多少页面、有多少页面在等待，以及其检查过的页面中有多少在其索引中；带 --json 时每个搜索引擎一行，每个页面与搜索引擎一行。</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check 须与 --status 一起使用</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>与 --status 一起使用：在当天配额内询问每个能读回其索引的搜索引擎（目录中写有 InspectPages=1 的 Google、Bing 和 Yandex）其索引中有网站的哪些页面，不提交任何内容；像 --submit 一样每个搜索引擎输出一行，退出状态相同。</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>未检查任何搜索引擎：目录 %1 中没有能读回其索引的搜索引擎，或都未设置凭据</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>与 --submit 一起使用：不先在线检查每个页面（状态、重定向、noindex、规范网址和 robots.txt）就发送页面，与网站文件中的 NoCheck=1 相同。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>找不到帮助文件 %1</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>Google 登录</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>请登录 Google（工具、账号…）或指定服务账号密钥文件（--google-key）</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>请选择此网站的 Google 资源（工具、账号…）</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>网站未指定站点地图（页面）：Google 从网站本身读取站点地图</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google 从网站本身读取站点地图，而不是从文件 %1 读取：请将其发布在 %2，并把该地址指定为网站的页面</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1，此后未变</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>提交于 %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>尚未下载</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>下载于 %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>待处理</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln 个错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln 个警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>列出 %Ln 个地址</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>正在读取站点地图索引</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>正在查询站点地图的状态</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>正在提交站点地图</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>已检查 %Ln 个页面：%1 个在 Google 索引中，%2 个不在</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln 个页面新进入 Google 索引</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln 个页面自上次检查以来已从 Google 索引中移除</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>检查已停止：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln 个页面留待明天检查</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>正在检查页面：第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>被 robots.txt 阻止</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>规范网址在别处</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason a page keeps itself out of Google&apos;s index, and how many pages it keeps out</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) kept out of Google&apos;s index by the page itself (%1)</source>
        <extracomment>%1 lists the reasons, such as &quot;noindex: 2, not found: 1&quot;</extracomment>
        <translation>
            <numerusform>%Ln 个页面因页面自身原因不在 Google 索引中（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>因 %Ln 个页面被 Google 发现或抓取但未编入索引而再次提交</numerusform>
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
        <translation>未登录</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>OAuth 客户端 ID(&amp;C)：</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>您自己的 Google Cloud 桌面应用的客户端 ID（见帮助）</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>客户端密钥(&amp;S)：</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>使用 Google 登录(&amp;I)</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>退出登录(&amp;O)</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>服务账号密钥(&amp;K)：</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>作为该资源用户的服务账号的 JSON 密钥文件；留空：使用您登录的账号</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>资源(&amp;P)：</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>网站在 Search Console 中的资源，例如 https://www.example.com/ 或 sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>列出(&amp;L)</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>逐个提交站点地图索引中的每个站点地图(&amp;E)</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已作为 %1 登录</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>请先输入您的 Google Cloud 桌面应用的客户端 ID 和密钥（参见帮助）。</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>正在浏览器中等待 Google…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>选择服务账号密钥</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>密钥文件 (*.json);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>帮助目录</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>帮助文件 %1 中没有主题 %2。</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>页面列表 %1 中没有地址</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>%1 的站点地图一个也无法读取</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>%1 中没有页面位于密钥的主机 %2 上</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln 个站点地图无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>已保留 %Ln 个已删除的地址，直到每个站点地图都能读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>已保留 %Ln 个已删除的地址：这超过了 %1 已接受数量的一半。如果网站确实缩小了，请忘记 %1 已接受的内容（重新开始，或 zentaporix --forget）然后再次运行</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>没有 IndexNow 密钥：工具、IndexNow 密钥...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>IndexNow 密钥 %1 无效：密钥是由 a-z、A-Z、0-9 和 &quot;-&quot; 组成的 8 到 128 个字符（工具、IndexNow 密钥... 可以生成）</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>无法由 %1 构成密钥文件的地址：%2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>无法读取密钥文件 %1：%2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>未找到密钥文件 %1（HTTP %2）：请将其上传到网站根目录</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>无法读取密钥文件 %1（HTTP %2）：请将其上传到网站根目录</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>未找到密钥文件 %1（HTTP %2）：请将其上传到该地址</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>无法读取密钥文件 %1（HTTP %2）：请将其上传到该地址</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>密钥文件 %1 大于 1 KiB：它只能包含密钥</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>密钥文件 %1 不包含密钥</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>密钥文件 %1 包含密钥</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>正在检查 IndexNow 密钥文件</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>正在读取页面</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>%1 的历史</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>已接受（最后一次提交）</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>自此等待搜索引擎配额</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>在索引中：%1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>不在索引中：%1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>记录中没有此页面的信息。</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>新增 %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>未变 %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>不是有效的 UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>此站点地图前 %1 个之后的 %n 个地址</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>站点地图索引本身，只读取一次</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>地址不是 http 或 https 的站点地图</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>不是有效的地址：%1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>站点地图索引中的站点地图索引，不会跟随</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>再次提交 %1 个</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>在索引中（%1）</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>不在索引中：%1（%2）</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>自 %1 起等待</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>%1 已接受，未检查</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>页面与索引</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>页面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>显示地址包含此文本的页面</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>搜索引擎(&amp;E)：</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>状态(&amp;T)：</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>每个页面一行：其地址，然后是其在各搜索引擎的状态</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>历史(&amp;H)...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>记录中关于所选页面的全部内容</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>导出(&amp;X)...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>将显示的页面保存为 CSV 文件</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>覆盖(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>搜索引擎(&amp;N)：</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>每天网站有多少页面在搜索引擎索引中、不在其中、等待中以及未检查</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>%1 的页面与索引</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>任意搜索引擎</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>任意状态</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>在索引中</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>不在索引中</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>等待配额</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>已接受，未检查</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>未接受</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln 个页面</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>导出页面</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>尚无搜索引擎覆盖此网站</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>尚无运行统计过此搜索引擎的覆盖</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1已设置，但本次运行无法读取（查找位置：%2）：请为无桌面的运行另行保存（工具、账号…）</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>新增 %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>未变 %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>在第 %1/%2 批 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>之前已接受 %Ln 个地址</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>已发送 %1 个，共（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>已接受 %Ln 个地址</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>待发送：%1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>失败 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>没有变化</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>第 %1/%2 批，%n 个地址中已接受 %3 个，%4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>按搜索引擎的要求等待：%1 秒</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>正在向 %1 发送请求</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>正在接收 HTTP 标头</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>正在发送 HTTP 请求</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>正在发送 %1 字节数据</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>正在接收 HTTP 响应</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>正在接收 %1 字节数据 </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>请求完成</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>再次提交 %1 个</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>已读回索引，未发送任何内容</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>正在检查页面：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln 个页面未经检查即发送：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln 个页面：内容已更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln 个页面未发送：lastmod 已变，内容相同</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>正在检查页面：第 %1 个，共 %2 个</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln 个页面的 &lt;lastmod&gt; 在将来</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Zentaporix 主页</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>一次运行即可将网站提交到众多搜索引擎</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix for Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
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
        <translation>本软件部分基于 Lucien Dabrowe 的工作。</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix 是一款完全免费的网站提交程序，可将网站的任意页面提交到各大搜索引擎。</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Zentaporix 是免费的，请花点时间访问主窗口顶部的赞助商。访问赞助商可确保本产品永远免费。</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>访问 Zentaporix 网站</translation>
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
        <translation>账号</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>计划运行（cron）无法访问桌面的密钥存储：选中此项后，凭据还会保存在只有您能读取的文件中</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>也为无桌面的运行（cron）保存凭据，存于仅您可读的文件中(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>IndexNow 密钥</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>只有当您的网站在以该密钥命名的文件中提供此密钥时，IndexNow 搜索引擎才会接受提交。请保存密钥文件并上传到网站根目录，使其可通过 https://your-site/&lt;key&gt;.txt 读取。</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>密钥：</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>IndexNow 密钥</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>生成新密钥(&amp;G)</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>保存密钥文件(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>检查密钥文件(&amp;C)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>保存 IndexNow 密钥文件</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>请将其上传到 %1</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>IndexNow 密钥长 8 到 128 个字符，只包含字母 a 到 z 和 A 到 Z、数字 0 到 9 以及“-”。</translation>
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
        <translation>打开 Zentaporix 网站</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>说明：输入网站的一些信息，然后点击“下一页”按钮</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>网站信息</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>输入网站的 URL</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>输入网站的标题</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>输入网站的简短描述</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>关键词：</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>输入以逗号分隔的关键词</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>类别：</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>为网站选择最合适的类别</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>输入网站的主要语言</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>页面：</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>提交给 IndexNow 搜索引擎的站点地图、站点地图索引或页面列表（文件或地址）</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>只向 IndexNow 搜索引擎发送尚未接收、已更改或已删除的页面</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>只发送更改的页面(&amp;C)</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>忘记搜索引擎已接收的页面，下次运行时全部重新发送</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>重新开始(&amp;O)</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>输入您或网站管理员的姓名</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>公司：</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>输入公司名称</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>输入您或网站管理员的电子邮件地址</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>输入公司地址</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>输入公司所在城市</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>省/州：</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>输入公司所在省/州</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>国家/地区：</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>输入公司所在国家/地区</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>邮政编码：</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>输入公司的邮政编码</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>输入公司的电话号码</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>传真：</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>输入公司的传真号码</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>从磁盘加载(&amp;L)...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>从磁盘加载网站信息</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>保存到磁盘(&amp;S)...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>将网站信息保存到磁盘</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>帮助(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>下一页(&amp;N)</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>说明：选择要提交的搜索引擎，然后点击“下一页”按钮。</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>搜索引擎列表</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>要提交的搜索引擎</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>勾选接收网站的搜索引擎；运行时提交到已勾选的引擎</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>选择要提交网站的搜索引擎</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>选择列表中的所有搜索引擎</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>全不选(&amp;D)</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>取消选择列表中的所有搜索引擎</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>访问主页(&amp;V)</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>访问搜索引擎的主页</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>访问添加 URL 页面(&amp;A)</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>访问搜索引擎的添加 URL 页面</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>IndexNow 搜索引擎会把接收的每个地址转给其他所有引擎：提交给其中一个即可。</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>首次运行前，请通过“工具”-&gt;“IndexNow 密钥...”生成网站密钥，并将密钥文件上传到网站。</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>标有 (Category) 的搜索引擎会将网站归入其自己的类别：请检查列表下方的选择。</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>上一页(&amp;P)</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>提交网站</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>尚未提交。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>每个搜索引擎一行：名称、状态及其回复</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>立即提交(&amp;S)</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>立即提交网站</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>停止所有处理</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>跳过(&amp;K)</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>跳过当前处理</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>查看日志文件(&amp;L)...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>查看日志文件</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>查看服务器回复(&amp;R)</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>查看服务器回复</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>打开以前运行的日志</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>以前的运行(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>手动提交(&amp;M)</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>点击此处继续提交</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>说明：Google、Bing、Yandex、百度、Naver 和 Seznam 通过各自的站长平台接收网站。请选择一个，点击“立即提交”按钮并按其中的说明操作。</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>需手动提交的搜索引擎</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>请选择一个搜索引擎，然后点击“立即提交”按钮</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>手动提交网站</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>访问该搜索引擎的主页</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>手动提交</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>META 标签生成器(&amp;M)...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>IndexNow 密钥(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>账号(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>设置代理服务器(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>帮助目录(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>Zentaporix 网站(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>请选择一个搜索引擎</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>网站文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>搜索引擎</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>服务器回复</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址数</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>要立即提交网站吗？</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>正在提交...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>正在提交</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1：%2 个成功，%3 个失败</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>要查看日志文件吗？</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>要停止提交吗？</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 尚不存在：它由运行写入。</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>无法启动任何程序来打开 %1。</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>（无网站）</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 个成功，%4 个失败</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>尚无运行</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>加载网站信息</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>保存网站信息</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>选择网站的页面</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>每次运行时从该地址读取</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>网站尚无 URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>尚无搜索引擎接收 %1 的页面</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>所有搜索引擎（无法读取记录）</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>所有搜索引擎</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>要忘记 %1 为 %2 接收了哪些页面吗？下次运行将全部重新发送。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>所有搜索引擎（%n 个地址）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1（%n 个地址）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln 个页面，%L1 个在密钥的主机上</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln 个页面，%L1 个在密钥的主机上，以及站点地址</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>已省略或未读取（%Ln）：</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Zentaporix 文件 (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>站点地图和页面列表 (*.xml *.gz *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>网站的每个页面及其在各搜索引擎的状态，以及各搜索引擎随时间的覆盖</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>页面与索引(&amp;X)...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>META 标签生成器</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>提交到搜索引擎之前，请确保页面包含 Keywords 和 Description META 标签。</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>关键词和描述</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>关键词：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>生成 META 标签</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>META 标签</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>点击“生成 META 标签”，然后点击“将 META 标签复制到剪贴板”。在 HTML 编辑器中将其插入到 &lt;HEAD&gt; 标签之后。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>将 META 标签复制到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>请在“关键词”编辑框中输入一些关键词。</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>请在“描述”编辑框中输入网站的简短描述。</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>代理服务器</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>代理地址：</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>代理端口：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>窗口语言(&amp;W)：</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>系统：桌面的语言</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>新语言将在下次启动时显示。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>网站未指定页面列表（页面）：搜索引擎接受网站的地址</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>%1 中没有页面位于 %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>已发送 %1 个，%2 个等待明天的配额</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>今日配额已用完，%1 个等待明天的配额</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>今日配额已用完</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>%1 站点 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>请输入%1（工具、账号…）</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>不在 %1 上</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>正在读取页面</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>Yandex OAuth 令牌</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>请选择此网站的 Yandex 主机（工具、账号…）</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>Yandex 主机 %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>已添加站点地图</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>未添加站点地图：%1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>配额每天 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln 个已在 Yandex 的重新抓取队列中</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>正在添加站点地图</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>正在查询用户</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>正在查询配额</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>正在发送页面</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>自上次运行以来 Yandex 机器人重新抓取了 %Ln 个页面</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Yandex 机器人无法抓取 %Ln 个页面：请确认机器人可以访问它们</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>未读取重新抓取任务：%1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>正在读取重新抓取任务：第 %1 个，共 %2 个</translation>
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
        <translation>OAuth 令牌(&amp;A)：</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>可访问 Yandex Webmaster 的 Yandex OAuth 令牌</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>主机(&amp;H)：</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>您 Yandex Webmaster 账号中的主机之一</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>查找主机(&amp;D)</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>列出该令牌可访问的主机</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation>（未验证）</translation>
    </message>
</context>
</TS>
