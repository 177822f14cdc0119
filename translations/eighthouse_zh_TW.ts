<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>eh::AboutBox</name>
    <message>
        <source>Eight House Feng Shui or Eight Mansions Feng Shui helps determine your compatibility with your home. It analyzes your favorable and unfavorable directions that are specific to your development and prosperity in life.</source>
        <translation>八宅風水（又稱八宅明鏡）幫助您判斷您與住宅是否相配。它分析對您的發展與財運有利和不利的方位。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>按此造訪 %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家創業機會。開創您自己的網路事業，透過網路賺錢。為您的網站取得完全以您的品牌呈現的本軟體。</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>按此了解詳情</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在網頁瀏覽器中開啟 %1</translation>
    </message>
</context>
<context>
    <name>eh::Aspect</name>
    <message>
        <source>Sheng Chi</source>
        <translation>生氣</translation>
    </message>
    <message>
        <source>Your Success (Sheng Chi) Direction</source>
        <translation>您的生氣方位 (Sheng Chi)</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>生氣</translation>
    </message>
    <message>
        <source>Tien Yi</source>
        <translation>天醫</translation>
    </message>
    <message>
        <source>Your Health (Tien Yi) Direction</source>
        <translation>您的天醫方位 (Tien Yi)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>天醫</translation>
    </message>
    <message>
        <source>Nien Yin</source>
        <translation>延年</translation>
    </message>
    <message>
        <source>Your Romance (Nien Yin) Direction</source>
        <translation>您的延年方位 (Nien Yin)</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>延年</translation>
    </message>
    <message>
        <source>Fu Wei</source>
        <translation>伏位</translation>
    </message>
    <message>
        <source>Your Personal Development (Fu Wei) Direction</source>
        <translation>您的伏位方位 (Fu Wei)</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>伏位</translation>
    </message>
    <message>
        <source>Ho Hai</source>
        <translation>禍害</translation>
    </message>
    <message>
        <source>Your Mishaps (Ho Hai) Direction</source>
        <translation>您的禍害方位 (Ho Hai)</translation>
    </message>
    <message>
        <source>Wu Gwei</source>
        <translation>五鬼</translation>
    </message>
    <message>
        <source>Your Five Ghosts or Illness (Wu Gwei) Direction</source>
        <translation>您的五鬼方位 (Wu Gwei)</translation>
    </message>
    <message>
        <source>Liu Sha</source>
        <translation>六煞</translation>
    </message>
    <message>
        <source>Your Six Killings or Obstacle (Liu Sha) Direction</source>
        <translation>您的六煞方位 (Liu Sha)</translation>
    </message>
    <message>
        <source>Chueh Ming</source>
        <translation>絕命</translation>
    </message>
    <message>
        <source>Your Worst or Total Loss (Chueh Ming) Direction</source>
        <translation>您的絕命方位 (Chueh Ming)</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>延年</translation>
    </message>
    <message>
        <source>Personal Development</source>
        <translation>伏位</translation>
    </message>
    <message>
        <source>Mishaps</source>
        <translation>禍害</translation>
    </message>
    <message>
        <source>Five Ghosts or Illness</source>
        <translation>五鬼</translation>
    </message>
    <message>
        <source>Six Killings or Obstacle</source>
        <translation>六煞</translation>
    </message>
    <message>
        <source>Worst or Total Loss</source>
        <translation>絕命</translation>
    </message>
</context>
<context>
    <name>eh::ChartType</name>
    <message>
        <source>Prosperous sitting and facing</source>
        <translation>旺山旺向</translation>
    </message>
    <message>
        <source>The period&apos;s mountain star sits at the back and its water star at the front, each where it belongs: the house favours health and relationships as well as wealth.</source>
        <translation>當運的山星在後、向星在前，各得其位：此宅利健康與人緣，也利財運。</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>上山下水</translation>
    </message>
    <message>
        <source>The period&apos;s mountain star has gone to the front and its water star to the back: the house is said to harm health and wealth unless the front has high ground and the back has water or open space.</source>
        <translation>當運的山星到了前方、向星到了後方：據說此宅損健康與財運，除非前方有高地、後方有水或空曠之地。</translation>
    </message>
    <message>
        <source>Double facing</source>
        <translation>雙星到向</translation>
    </message>
    <message>
        <source>Both of the period&apos;s stars meet at the front: good for wealth when the front is open or has water; health and relationships need a raised feature there as well.</source>
        <translation>當運的兩顆星都到前方：前方開闊或有水則利財運；健康與人緣還需前方也有高起之物。</translation>
    </message>
    <message>
        <source>Double sitting</source>
        <translation>雙星到坐</translation>
    </message>
    <message>
        <source>Both of the period&apos;s stars meet at the back: good for health and relationships when the back is high and solid; wealth needs water or open space behind the house.</source>
        <translation>當運的兩顆星都到後方：後方高實則利健康與人緣；財運需屋後有水或空曠之地。</translation>
    </message>
</context>
<context>
    <name>eh::Colour</name>
    <message>
        <source>Off White</source>
        <translation>米白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>eh::Direction</name>
    <message>
        <source>North West</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>North-West</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>東北</translation>
    </message>
    <message>
        <source>North-East</source>
        <translation>東北</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>東北</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>East</source>
        <translation>東</translation>
    </message>
    <message>
        <source>E</source>
        <translation>東</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>South-West</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>東南</translation>
    </message>
    <message>
        <source>South-East</source>
        <translation>東南</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>東南</translation>
    </message>
    <message>
        <source>C</source>
        <translation>中</translation>
    </message>
</context>
<context>
    <name>eh::Element</name>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
</context>
<context>
    <name>eh::ElementText</name>
    <message>
        <source>You will flow like water. You have a flexible and adjusting nature. You may seem stable but in reality you are restless. You will make a good leader, as you are confident and clear about your decisions. You have a magnetic personality.</source>
        <translation>您如水般流動，天性靈活、善於調適。您看似安穩，實則內心躁動不安。您自信且決斷分明，會是出色的領導者。您的個性富有魅力。</translation>
    </message>
    <message>
        <source>Element Water is compatible with elements Tree and Metal.</source>
        <translation>水與木、金相合。</translation>
    </message>
    <message>
        <source>Element Water is not compatible with elements Fire and Soil</source>
        <translation>水與火、土不合</translation>
    </message>
    <message>
        <source>You are grounded and have strong roots that spread throughout the soil. You are very loyal and dependable. At the same time you can be stubborn and stick to your decisions. You can be the best friend or the worst enemy.</source>
        <translation>您腳踏實地，根基深厚，深植於大地。您非常忠誠可靠，同時也可能固執己見、堅守決定。您可以是最好的朋友，也可以是最可怕的敵人。</translation>
    </message>
    <message>
        <source>Element Earth is compatible with elements Fire and Metal.</source>
        <translation>土與火、金相合。</translation>
    </message>
    <message>
        <source>Element Earth is not compatible with elements Wood and Water.</source>
        <translation>土與木、水不合。</translation>
    </message>
    <message>
        <source>You are a deep thinker and believe in discovering things for yourself. You are disciplined and methodical by nature. You believe more in quality than quantity.</source>
        <translation>您思慮深遠，喜歡親自探索事物。您天性自律、做事有條理。您重質不重量。</translation>
    </message>
    <message>
        <source>Element Metal is compatible with elements Water and Soil.</source>
        <translation>金與水、土相合。</translation>
    </message>
    <message>
        <source>Element Metal is not compatible with elements Fire and Wood.    </source>
        <translation>金與火、木不合。</translation>
    </message>
    <message>
        <source>You are committed to your work and always fulfill your commitments. You are always young at heart and aim to reach the top and spread out.</source>
        <translation>您投入工作，總是信守承諾。您永保赤子之心，力求向上發展、向外開展。</translation>
    </message>
    <message>
        <source>Element Wood is compatible with elements Water and Fire.</source>
        <translation>木與水、火相合。</translation>
    </message>
    <message>
        <source>Element Wood is not compatible with elements Metal and Soil.</source>
        <translation>木與金、土不合。</translation>
    </message>
    <message>
        <source>You have a lot of passion and fire burning inside you. You have an attractive personality and are always enthusiastic about doing things. You need to be surrounded by people and hate loneliness.</source>
        <translation>您內心燃燒著熱情與火焰。您個性迷人，做事總是充滿熱忱。您需要有人相伴，討厭孤獨。</translation>
    </message>
    <message>
        <source>Element Fire is compatible with elements Wood and Soil.</source>
        <translation>火與木、土相合。</translation>
    </message>
    <message>
        <source>Element Fire is not compatible with elements Water and Metal.</source>
        <translation>火與水、金不合。</translation>
    </message>
</context>
<context>
    <name>eh::ExitWindow</name>
    <message>
        <source>Thank you for using this free program! Please visit our discussion forum regularly and take part: it helps us keep programs like this one up to date and make new ones.</source>
        <translation>感謝您使用這個免費程式！請常來我們的討論區參與交流：這能幫助我們持續更新這類程式，並開發新的程式。</translation>
    </message>
    <message>
        <source>Enjoyed your reading? Drop in at our discussion forum often and join the talk. An active forum is what lets us look after free programs like this and build new ones.</source>
        <translation>喜歡您的解讀嗎？歡迎常到我們的討論區參與討論。活躍的討論區讓我們得以維護這類免費程式，並開發新的程式。</translation>
    </message>
    <message>
        <source>Free software lives on its users. Come to our discussion forum regularly, ask and answer questions, and you help us keep this program going and create more like it.</source>
        <translation>免費軟體靠使用者支持。請經常到我們的討論區提問與解答，幫助我們延續這個程式，並開發更多同類程式。</translation>
    </message>
    <message>
        <source>Help us help you: be a regular at our discussion forum and share what you know. Taking part keeps programs like this one maintained and brings new ones to life.</source>
        <translation>幫助我們來幫助您：成為討論區的常客，分享您的知識。您的參與讓這類程式得以維護，也催生新的程式。</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>電子郵件地址不可包含空格</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Visit our discussion forum at %1</source>
        <translation>造訪我們的討論區 %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推薦給朋友</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推薦給朋友(&amp;N)</translation>
    </message>
    <message>
        <source>Get Our Other Free Programs</source>
        <translation>取得我們的其他免費程式</translation>
    </message>
    <message>
        <source>Zephyr makes a whole family of free programs for everyday life: Feng Shui readings, astrology and numerology charts, calendars and handy desktop tools.

Each one is small, easy to use and free to download. Find the one that helps you next in our software catalogue.</source>
        <translation>Zephyr 製作一系列日常生活用的免費程式：風水解讀、占星與數字命理命盤、月曆以及實用的桌面工具。

每個程式都小巧、易用，並可免費下載。在我們的軟體目錄中找出下一個能幫助您的程式。</translation>
    </message>
    <message>
        <source>Browse our software catalogue</source>
        <translation>瀏覽我們的軟體目錄</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在網頁瀏覽器中開啟 %1</translation>
    </message>
    <message>
        <source>Leaves the program</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Opens the referral page with the form&apos;s fields in your web browser</source>
        <translation>在網頁瀏覽器中開啟帶有表單內容的推薦頁面</translation>
    </message>
</context>
<context>
    <name>eh::Grid</name>
    <message>
        <source>light cyan</source>
        <translation>淺青色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>淺綠色</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>淺洋紅</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
</context>
<context>
    <name>eh::Group</name>
    <message>
        <source>East</source>
        <translation>東四命</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西四命</translation>
    </message>
</context>
<context>
    <name>eh::InputWindow</name>
    <message>
        <source>Click here to visit our Feng Shui discussion forum and share your experiences with other readers</source>
        <translation>按此造訪我們的風水討論區，與其他讀者分享您的經驗</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>開啟先前儲存的解讀(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Eight House Feng Shui or Eight Mansions Feng Shui shows the good and bad directions that are specific to a house and determines your compatibility with such a place of living. This helps you improve your productivity and lead a better quality of life.</source>
        <translation>八宅風水顯示一棟住宅特有的吉凶方位，並判斷您與這個居所是否相配，幫助您提升效率、改善生活品質。</translation>
    </message>
    <message>
        <source>Your Details Please</source>
        <translation>請輸入您的資料</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>(Take this reading standing with your back to the facing direction of the house)</source>
        <translation>（測量時請背對住宅的朝向站立）</translation>
    </message>
    <message>
        <source>&amp;Get My Eight House Feng Shui Reading</source>
        <translation>取得我的八宅風水解讀(&amp;G)</translation>
    </message>
    <message>
        <source>Please enter the bearing in degrees, at least 0 and below 360, with at most one decimal, such as 183.5, or the name of one of the 24 mountains, such as Wu</source>
        <translation>請以度數輸入方位角，至少 0 且小於 360，最多一位小數，例如 183.5，或輸入二十四山之一的名稱，例如 Wu</translation>
    </message>
    <message>
        <source>Please enter the year the house was completed as four digits, such as 2024</source>
        <translation>請以四位數字輸入住宅落成的年份，例如 2024</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>出生日</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <source>Compass range of the house</source>
        <translation>住宅的羅盤範圍</translation>
    </message>
    <message>
        <source>Compass range of the house: take this reading standing with your back to the facing direction of the house</source>
        <translation>住宅的羅盤範圍：測量時請背對住宅的朝向站立</translation>
    </message>
    <message>
        <source>Bearing in degrees</source>
        <translation>方位角度數</translation>
    </message>
    <message>
        <source>Year the house was completed</source>
        <translation>住宅落成年份</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在網頁瀏覽器中開啟 %1</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>姓名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>出生日期(&amp;B)</translation>
    </message>
    <message>
        <source>Se&amp;x</source>
        <translation>性別(&amp;X)</translation>
    </message>
    <message>
        <source>Enter the &amp;Compass Range of the House</source>
        <translation>請輸入住宅的羅盤範圍(&amp;C)</translation>
    </message>
    <message>
        <source>o&amp;r °</source>
        <translation>或(&amp;R) °</translation>
    </message>
    <message>
        <source>The bearing of the facing direction in degrees, such as 183.5, or the facing mountain&apos;s name, such as Wu</source>
        <translation>朝向的方位角度數，例如 183.5，或朝向所在山的名稱，例如 Wu</translation>
    </message>
    <message>
        <source>Co&amp;mpleted (year)</source>
        <translation>落成年份(&amp;M)</translation>
    </message>
    <message>
        <source>The year the house was completed, 1864 to 2043, for its Flying Stars chart; needs the bearing</source>
        <translation>住宅落成的年份（1864 至 2043），用於玄空飛星盤；需要方位角</translation>
    </message>
</context>
<context>
    <name>eh::Month</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>eh::Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>將本軟體與您的網站聯合品牌，提升網站的忠誠度與流量。把您網站的名稱與連結放在這裡。詳情請見「說明」。按此了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業機會。開創您自己的網路事業，透過網路賺錢。為您的網站取得完全以您的品牌呈現的本軟體。按此了解詳情。</translation>
    </message>
</context>
<context>
    <name>eh::PrintedReading</name>
    <message>
        <source>Date of birth:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Counted year:</source>
        <translation>計算年份：</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>列印於 %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <source>Kua number</source>
        <translation>命卦數</translation>
    </message>
    <message>
        <source>Trigram</source>
        <translation>卦</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>五行</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>You are a person of the</source>
        <translation>您屬於</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Colours of the grid</source>
        <translation>方位圖的顏色</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>吉方位圖</translation>
    </message>
    <message>
        <source>Your House Trigram is:</source>
        <translation>您的宅卦：</translation>
    </message>
    <message>
        <source>Your Trigram is:</source>
        <translation>您的卦：</translation>
    </message>
    <message>
        <source>Compass Reading</source>
        <translation>羅盤讀數</translation>
    </message>
    <message>
        <source>Facing Direction</source>
        <translation>朝向</translation>
    </message>
    <message>
        <source>Sitting Direction</source>
        <translation>坐山</translation>
    </message>
    <message>
        <source>House Trigram Compatibility</source>
        <translation>宅卦相配程度</translation>
    </message>
    <message>
        <source>Eight House Feng Shui reading for %1</source>
        <translation>%1 的八宅風水解讀</translation>
    </message>
    <message>
        <source>%1 facing</source>
        <translation>%1 向</translation>
    </message>
    <message>
        <source>%1 sitting</source>
        <translation>%1 坐</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>年</translation>
    </message>
    <message>
        <source>M</source>
        <translation>月</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>向：</translation>
    </message>
    <message>
        <source>Sitting:</source>
        <translation>坐：</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>元運：</translation>
    </message>
    <message>
        <source>%1 (%2 to %3), completed %4</source>
        <translation>%1 (%2 至 %3)，落成於 %4</translation>
    </message>
    <message>
        <source>Chart type:</source>
        <translation>盤局：</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年：</translation>
    </message>
    <message>
        <source>%1 from Lichun, %2: centre star %3</source>
        <translation>%1 年自立春 %2 起：入中星 %3</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>月：</translation>
    </message>
    <message>
        <source>%1 to %2: centre star %3</source>
        <translation>%1 至 %2：入中星 %3</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them; Y this year&apos;s star, M this month&apos;s. The stars: %1.</source>
        <translation>每宮：山星（坐）在左上，向星（向）在右上，運星在其下；年為今年的星，月為本月的星。九星：%1。</translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation>方位角</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>所在山</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The printed reading&apos;s typefaces, first choice first, separated by commas: DejaVu Sans, then for Chinese faces of the script (Simplified or Traditional).</extracomment>
        <translation>DejaVu Sans, AR PL UMing TW</translation>
    </message>
</context>
<context>
    <name>eh::Program</name>
    <message>
        <source>The reading was not printed.
</source>
        <translation>解讀未列印。
</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>匯出為 PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not exported.
</source>
        <translation>解讀未匯出。
</translation>
    </message>
    <message>
        <source>Eight House Feng Shui Reading (*.eih);;All Files (*)</source>
        <translation>八宅風水解讀 (*.eih);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>The reading was not saved.
</source>
        <translation>解讀未儲存。
</translation>
    </message>
    <message>
        <source>Some letters of the name cannot be kept in a reading file. The name will be saved as:

%1

Save the reading anyway?</source>
        <translation>姓名中有些字元無法存入解讀檔，姓名將儲存為：

%1

仍要儲存解讀嗎？</translation>
    </message>
    <message>
        <source>Feng Shui Eight House</source>
        <translation>八宅風水</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>選擇來源檔案</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists. It has been removed from the list of recent files.</source>
        <translation>檔案「%1」已不存在，已從最近使用的檔案清單中移除。</translation>
    </message>
    <message>
        <source>The new rules apply to the next reading. The reading shown keeps the rules it was made under.</source>
        <translation>新的規則從下一次解讀起生效。目前顯示的解讀保留其產生時所用的規則。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it anyway?</source>
        <translation>檔案「%1」是唯讀的。仍要取代嗎？</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>檔案：%1</translation>
    </message>
</context>
<context>
    <name>eh::Rating</name>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>VERY GOOD</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Unsatisfactory</source>
        <translation>欠佳</translation>
    </message>
    <message>
        <source>UNSATISFACTORY</source>
        <translation>欠佳</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>不佳</translation>
    </message>
    <message>
        <source>BAD</source>
        <translation>不佳</translation>
    </message>
    <message>
        <source>Disastrous</source>
        <translation>極差</translation>
    </message>
    <message>
        <source>DISASTROUS</source>
        <translation>極差</translation>
    </message>
</context>
<context>
    <name>eh::ReadingFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>檔案是空的。</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>請檢查檔案。</translation>
    </message>
    <message>
        <source>The file name does not end in &quot;eih&quot; (in small letters).</source>
        <translation>檔案名稱不是以「eih」（小寫）結尾。</translation>
    </message>
    <message>
        <source>The file could not be opened: it is not a regular file.</source>
        <translation>無法開啟檔案：它不是一般檔案。</translation>
    </message>
    <message>
        <source>The file is too large to be a saved reading.</source>
        <translation>檔案太大，不可能是已儲存的解讀。</translation>
    </message>
    <message>
        <source>The name is too long for a reading file: it has %1 letters, and a reading file holds at most %2.</source>
        <translation>姓名對解讀檔來說太長：它有 %1 個字元，而解讀檔最多只能容納 %2 個。</translation>
    </message>
    <message>
        <source>The file has only %1 of its %2 lines.</source>
        <translation>檔案只有 %2 行中的 %1 行。</translation>
    </message>
    <message>
        <source>Line %1 is not a valid sex.</source>
        <translation>第 %1 行不是有效的性別。</translation>
    </message>
    <message>
        <source>Line %1 is not a valid month.</source>
        <translation>第 %1 行不是有效的月份。</translation>
    </message>
    <message>
        <source>Line %1 is not a valid day.</source>
        <translation>第 %1 行不是有效的日期。</translation>
    </message>
    <message>
        <source>Line %1 is not a valid year.</source>
        <translation>第 %1 行不是有效的年份。</translation>
    </message>
    <message>
        <source>Line %1 is not a valid compass index.</source>
        <translation>第 %1 行不是有效的羅盤索引。</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Line %1 gives %2 a second time.</source>
        <translation>第 %1 行再次給出了 %2。</translation>
    </message>
    <message>
        <source>Line %1 has an invalid value for %2.</source>
        <translation>第 %1 行中 %2 的值無效。</translation>
    </message>
    <message>
        <source>Line %1 needs the line %2, which the file does not have.</source>
        <translation>第 %1 行需要 %2 這一行，但檔案中沒有。</translation>
    </message>
    <message>
        <source>Line %1 calls for more lines than the file has, or lines that this version does not know.</source>
        <translation>第 %1 行要求後續還有其他行，但檔案中缺少這些行，或者此版本無法識別它們。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only and was left as it is.</source>
        <translation>「%1」是唯讀的，未作更動。</translation>
    </message>
</context>
<context>
    <name>eh::Report</name>
    <message>
        <source>Kua number:</source>
        <translation>命卦數：</translation>
    </message>
    <message>
        <source>Trigram:</source>
        <translation>卦：</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>五行：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>命卦組：</translation>
    </message>
    <message>
        <source>House trigram:</source>
        <translation>宅卦：</translation>
    </message>
    <message>
        <source>Compass reading:</source>
        <translation>羅盤讀數：</translation>
    </message>
    <message>
        <source>Bearing:</source>
        <translation>方位角：</translation>
    </message>
    <message>
        <source>Mountain:</source>
        <translation>所在山：</translation>
    </message>
    <message>
        <source>Facing direction:</source>
        <translation>朝向：</translation>
    </message>
    <message>
        <source>Sitting direction:</source>
        <translation>坐山：</translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation>相配程度：</translation>
    </message>
    <message>
        <source>Your trigram:</source>
        <translation>您的卦：</translation>
    </message>
</context>
<context>
    <name>eh::Request</name>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>請輸入正確的日期或月份！</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>請輸入正確的日期或月份 !</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8 text</source>
        <translation>姓名不是有效的 UTF-8 文字</translation>
    </message>
    <message>
        <source>The compass index must be 0 to 7</source>
        <translation>羅盤索引必須為 0 至 7</translation>
    </message>
    <message>
        <source>The bearing must be at least 0 and below 360 degrees</source>
        <translation>方位角必須至少為 0 且小於 360 度</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>請輸入您的姓名</translation>
    </message>
    <message>
        <source>Please Specify Your Sex</source>
        <translation>請指定您的性別</translation>
    </message>
    <message>
        <source>The year the house was completed must lie between %1 and %2 (periods 1 to 9).</source>
        <translation>住宅落成的年份必須在 %1 至 %2 之間（第 1 至 9 運）。</translation>
    </message>
    <message>
        <source>The year of birth must be from %1 to %2</source>
        <translation>出生年份必須在 %1 至 %2 之間</translation>
    </message>
    <message>
        <source>The bearing %1° lies outside the compass range %2</source>
        <translation>方位角 %1° 不在羅盤範圍 %2 之內</translation>
    </message>
    <message>
        <source>The Flying Stars chart of the year the house was completed needs the mountain it faces: please enter the bearing in degrees as well, such as 183.5</source>
        <translation>按落成年份排玄空飛星盤需要知道住宅朝向的山：請同時輸入以度為單位的方位角，例如 183.5</translation>
    </message>
    <message>
        <source>No date of birth was given</source>
        <translation>未提供出生日期</translation>
    </message>
    <message>
        <source>The year the house was completed is not four digits</source>
        <translation>住宅落成的年份不是四位數字</translation>
    </message>
    <message>
        <source>The birth date &quot;%1&quot; is not written YYYY-MM-DD</source>
        <translation>出生日期「%1」不是以 YYYY-MM-DD 的格式書寫</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is not a compass index 0 to 7; for a bearing in degrees write %2</source>
        <translation>朝向「%1」不是 0 至 7 的羅盤索引；若要輸入以度為單位的方位角，請寫成 %2</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is out of range: a compass index is 0 to 7, a bearing at least 0 and below 360 degrees</source>
        <translation>朝向「%1」超出範圍：羅盤索引為 0 至 7，方位角至少為 0 且小於 360 度</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is not a compass index 0 to 7, a compass range (%2) or a bearing in degrees such as 183.5</source>
        <translation>朝向「%1」既不是 0 至 7 的羅盤索引或羅盤範圍（%2），也不是像 183.5 這樣以度為單位的方位角</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is neither a bearing in degrees such as 183.5 nor one of the 24 mountains (%2)</source>
        <translation>朝向「%1」既不是像 183.5 這樣以度為單位的方位角，也不是二十四山之一（%2）</translation>
    </message>
    <message>
        <source>Flying Stars need the mountain the house faces, and the facing &quot;%1&quot; is a compass index or range, which spans three mountains: give a bearing in degrees such as 183.5 or the mountain&apos;s name (%2)</source>
        <translation>玄空飛星需要住宅朝向的山，而朝向「%1」是羅盤索引或範圍，橫跨三座山：請輸入像 183.5 這樣以度為單位的方位角，或該山的名稱（%2）</translation>
    </message>
    <message>
        <source>Please Specify Your Sex: &quot;%1&quot; is neither male nor female</source>
        <translation>請指定您的性別：「%1」既不是 male 也不是 female</translation>
    </message>
    <message>
        <source>The year &quot;%1&quot; is not a year such as 2024</source>
        <translation>年份「%1」不是像 2024 這樣的年份</translation>
    </message>
</context>
<context>
    <name>eh::ResultPage</name>
    <message>
        <source>Personal Trigram</source>
        <translation>個人卦象</translation>
    </message>
    <message>
        <source>Personal Directions</source>
        <translation>個人方位</translation>
    </message>
    <message>
        <source>Eight House Compatibility</source>
        <translation>八宅相配</translation>
    </message>
    <message>
        <source>Eight House Direction Map</source>
        <translation>八宅方位圖</translation>
    </message>
    <message>
        <source>Facing Direction</source>
        <translation>朝向</translation>
    </message>
    <message>
        <source>Sitting Direction</source>
        <translation>坐山</translation>
    </message>
    <message>
        <source>Flying Stars</source>
        <translation>玄空飛星</translation>
    </message>
</context>
<context>
    <name>eh::ResultWindow</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>清除選單(&amp;C)</translation>
    </message>
    <message>
        <source>Bearing %1°, mountain %2.</source>
        <translation>方位角 %1°，所在山 %2。</translation>
    </message>
    <message>
        <source>Visit our Feng Shui discussion forum: share your reading and ask questions</source>
        <translation>造訪我們的風水討論區：分享您的解讀並提出問題</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps one attain prosperity and everlasting success. It is calculated on basis of your birth and gender details.</source>
        <translation>依八宅派風水計算的命卦數，助人獲得富足與長久的成功。它依據您的出生日期與性別計算。</translation>
    </message>
    <message>
        <source>Your Kua Number is: </source>
        <translation>您的命卦數： </translation>
    </message>
    <message>
        <source>Your Color Is:</source>
        <translation>您的顏色：</translation>
    </message>
    <message>
        <source>Your Trigram is: </source>
        <translation>您的卦： </translation>
    </message>
    <message>
        <source>Your Element is: </source>
        <translation>您的五行： </translation>
    </message>
    <message>
        <source>Your are a</source>
        <translation>您是</translation>
    </message>
    <message>
        <source>Group Person</source>
        <translation>之人</translation>
    </message>
    <message>
        <source>The first four Auspicious Directions are good for prosperity and should be used while you work, sit or sleep. The last four Inauspicious Directions should be avoided while you work, sit or sleep as it may create problems in your life and may be used as storerooms, and bathrooms.</source>
        <translation>前四個吉方有利財運，工作、坐臥、睡眠時宜加以利用。後四個凶方在工作、坐臥、睡眠時應避開，以免為生活帶來問題，可用作儲藏室和浴室。</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>吉方位圖</translation>
    </message>
    <message>
        <source>Your House Trigram is:</source>
        <translation>您的宅卦：</translation>
    </message>
    <message>
        <source>Compass Reading</source>
        <translation>羅盤讀數</translation>
    </message>
    <message>
        <source>Facing Direction</source>
        <translation>朝向</translation>
    </message>
    <message>
        <source>Sitting Direction</source>
        <translation>坐山</translation>
    </message>
    <message>
        <source>House Trigram Compatibility</source>
        <translation>宅卦相配程度</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>列印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>預覽列印(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>匯出為 PDF(&amp;E)…</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>設定(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>線上說明(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>造訪我們的網站(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>檢查軟體更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>關於本軟體(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐款(&amp;D)</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>相配程度</translation>
    </message>
    <message>
        <source>Flying Stars</source>
        <translation>玄空飛星</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>A direction grid&apos;s cell: direction, what it brings, the aspect&apos;s name.</extracomment>
        <translation>%1：%2 (%3)</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在網頁瀏覽器中開啟 %1</translation>
    </message>
    <message>
        <source>Saves the reading to a file</source>
        <translation>將解讀儲存到檔案</translation>
    </message>
    <message>
        <source>Back to the input window for a new reading</source>
        <translation>返回輸入視窗以進行新的解讀</translation>
    </message>
    <message>
        <source>Leaves the program</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>The reading is for</source>
        <translation>本解讀的對象</translation>
    </message>
    <message>
        <source>Your Kua number</source>
        <translation>您的命卦數</translation>
    </message>
    <message>
        <source>Your trigram</source>
        <translation>您的卦</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>您的顏色</translation>
    </message>
    <message>
        <source>Your element</source>
        <translation>您的五行</translation>
    </message>
    <message>
        <source>Your group</source>
        <translation>您的命卦組</translation>
    </message>
    <message>
        <source>What your element says about you</source>
        <translation>您的五行對您的描述</translation>
    </message>
    <message>
        <source>The house&apos;s %1 (%2) direction</source>
        <translation>住宅的%1方位 (%2)</translation>
    </message>
    <message>
        <source>Your house trigram</source>
        <translation>您的宅卦</translation>
    </message>
    <message>
        <source>Compass reading</source>
        <translation>羅盤讀數</translation>
    </message>
    <message>
        <source>Facing direction</source>
        <translation>朝向</translation>
    </message>
    <message>
        <source>Sitting direction</source>
        <translation>坐山</translation>
    </message>
    <message>
        <source>House trigram compatibility</source>
        <translation>宅卦相配程度</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Trigram</source>
        <translation>卦</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>五行</translation>
    </message>
    <message>
        <source>House trigram</source>
        <translation>宅卦</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中宮</translation>
    </message>
    <message>
        <source>House trigram %1</source>
        <translation>宅卦 %1</translation>
    </message>
</context>
<context>
    <name>eh::Salutation</name>
    <message>
        <source>Mr. %1</source>
        <translation>%1 先生</translation>
    </message>
    <message>
        <source>Ms. %1</source>
        <translation>%1 女士</translation>
    </message>
</context>
<context>
    <name>eh::Schools</name>
    <message>
        <source>The bearing %1° lies within 3° of the edge of its compass range: the house could face the neighbouring range %2 (%3).</source>
        <translation>方位角 %1° 距其羅盤範圍的邊界不到 3°：住宅也可能朝向相鄰的範圍 %2(%3)。</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts on 1 March</source>
        <translation>計算年份 %1：%2 年始於 3 月 1 日</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%3年%4月%1日</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts at Lichun, %3</source>
        <translation>計算年份 %1：%2 年始於立春，%3</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts at the lunar new year, %3</source>
        <translation>計算年份 %1：%2 年始於農曆新年，%3</translation>
    </message>
    <message>
        <source>Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8&apos;s)</source>
        <translation>命卦數 5 依性別：男性取坤，女性取艮（命卦數 8）</translation>
    </message>
    <message>
        <source>Kua 5: both sexes take the Kun row (Kua 2&apos;s)</source>
        <translation>命卦數 5：男女皆取坤（命卦數 2）</translation>
    </message>
</context>
<context>
    <name>eh::SchoolsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>When the year starts</source>
        <translation>年的起始</translation>
    </message>
    <message>
        <source>1 March</source>
        <translation>3月1日</translation>
    </message>
    <message>
        <source>Births in January and February count for the year before.</source>
        <translation>一月和二月出生者算作前一年。</translation>
    </message>
    <message>
        <source>Lichun</source>
        <translation>立春</translation>
    </message>
    <message>
        <source>The year starts on the day of Lichun, when the sun reaches 315 degrees (3, 4 or 5 February, China Standard Time).</source>
        <translation>年始於立春之日，即太陽到達黃經 315 度時（中國標準時間 2 月 3、4 或 5 日）。</translation>
    </message>
    <message>
        <source>Lunar new year</source>
        <translation>農曆新年</translation>
    </message>
    <message>
        <source>The year starts on the first day of the Chinese lunar year, between 21 January and 20 February.</source>
        <translation>年始於農曆正月初一，介於 1 月 21 日至 2 月 20 日之間。</translation>
    </message>
    <message>
        <source>Kua number 5</source>
        <translation>命卦數 5</translation>
    </message>
    <message>
        <source>Kun for everyone</source>
        <translation>一律為坤</translation>
    </message>
    <message>
        <source>Men and women of Kua 5 take the trigram, element, group and directions of Kua 2.</source>
        <translation>命卦數 5 的男女皆取命卦數 2 的卦、五行、命卦組與方位。</translation>
    </message>
    <message>
        <source>By sex</source>
        <translation>依性別</translation>
    </message>
    <message>
        <source>Men of Kua 5 take Kua 2&apos;s row (Kun), women Kua 8&apos;s row (Gen).</source>
        <translation>命卦數 5 的男性取命卦數 2（坤），女性取命卦數 8（艮）。</translation>
    </message>
</context>
<context>
    <name>eh::Sex</name>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>eh::Star</name>
    <message>
        <source>Tan Lang</source>
        <translation>貪狼</translation>
    </message>
    <message>
        <source>Ju Men</source>
        <translation>巨門</translation>
    </message>
    <message>
        <source>Lu Cun</source>
        <translation>祿存</translation>
    </message>
    <message>
        <source>Wen Qu</source>
        <translation>文曲</translation>
    </message>
    <message>
        <source>Lian Zhen</source>
        <translation>廉貞</translation>
    </message>
    <message>
        <source>Wu Qu</source>
        <translation>武曲</translation>
    </message>
    <message>
        <source>Po Jun</source>
        <translation>破軍</translation>
    </message>
    <message>
        <source>Zuo Fu</source>
        <translation>左輔</translation>
    </message>
    <message>
        <source>You Bi</source>
        <translation>右弼</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>eh::StarColour</name>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>碧</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
</context>
<context>
    <name>eh::StarPalace</name>
    <message>
        <source>%1 facing</source>
        <translation>%1 向</translation>
    </message>
    <message>
        <source>%1 sitting</source>
        <translation>%1 坐</translation>
    </message>
    <message>
        <source>%1: mountain star %2, water star %3, period star %4, this year %5, this month %6</source>
        <translation>%1：山星 %2，向星 %3，運星 %4，今年 %5，本月 %6</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>年</translation>
    </message>
    <message>
        <source>M</source>
        <translation>月</translation>
    </message>
    <message>
        <source>%1: mountain star %2, water star %3, period star %4</source>
        <translation>%1：山星 %2，向星 %3，運星 %4</translation>
    </message>
</context>
<context>
    <name>eh::StarsCommand</name>
    <message>
        <source>The period &quot;%1&quot; is not a period 1 to 9</source>
        <translation>元運「%1」不是 1 至 9 的元運</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; is not written YYYY-MM-DD</source>
        <translation>日期「%1」不是以 YYYY-MM-DD 的格式書寫</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; is not a date from %2 to %3</source>
        <translation>日期「%1」不在 %2 至 %3 之間</translation>
    </message>
    <message>
        <source>The system date, %1, lies outside the years %2 to %3 that the stars are computed for; give the date with --on YYYY-MM-DD</source>
        <translation>系統日期 %1 不在計算年星與月星的 %2 至 %3 年之間；請用 --on YYYY-MM-DD 指定日期</translation>
    </message>
</context>
<context>
    <name>eh::StarsPage</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Stars of the year and month of:</source>
        <translation>年星與月星的日期：</translation>
    </message>
    <message>
        <source>Date of the year&apos;s and the month&apos;s stars</source>
        <translation>年星與月星的日期</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them; Y this year&apos;s star, M this month&apos;s.</source>
        <translation>每宮：山星（坐）在左上，向星（向）在右上，運星在其下；年為今年的星，月為本月的星。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Facing: %1</source>
        <translation>向：%1</translation>
    </message>
    <message>
        <source>Sitting: %1</source>
        <translation>坐：%1</translation>
    </message>
    <message>
        <source>Period %1 (%2 to %3), completed %4</source>
        <translation>第 %1 運（%2 至 %3），落成於 %4</translation>
    </message>
    <message>
        <source>Chart type: %1</source>
        <translation>盤局：%1</translation>
    </message>
    <message>
        <source>Year %1 from Lichun, %2: centre star %3</source>
        <translation>%1 年自立春 %2 起：入中星 %3</translation>
    </message>
    <message>
        <source>Month %1 to %2: centre star %3</source>
        <translation>月份 %1 至 %2：入中星 %3</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>date format of the stars&apos; date, as QDate::toString takes it</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>This computer&apos;s date, %1, lies outside the years %2 to %3 for which the year&apos;s and the month&apos;s stars are computed: choose a date above.</source>
        <translation>本機日期 %1 不在計算年星與月星的 %2 至 %3 年之間：請在上方選擇日期。</translation>
    </message>
</context>
<context>
    <name>eh::StarsReport</name>
    <message>
        <source>facing</source>
        <translation>向</translation>
    </message>
    <message>
        <source>sitting</source>
        <translation>坐</translation>
    </message>
    <message>
        <source>Flying Stars</source>
        <translation>玄空飛星</translation>
    </message>
    <message>
        <source>%1, bearing %2°</source>
        <translation>%1，方位角 %2°</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>向</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>坐</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 至 %3)</translation>
    </message>
    <message>
        <source>%1, completed %2</source>
        <translation>%1，落成於 %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>元運</translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation>盤局</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1 from Lichun, %2: centre star %3</source>
        <translation>%1 年自立春 %2 起：入中星 %3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>%1 to %2: centre star %3</source>
        <translation>%1 至 %2：入中星 %3</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them, then this year&apos;s star (y) and this month&apos;s star (m).</source>
        <translation>每宮：山星（坐）在左上，向星（向）在右上，運星在其下，然後是今年的星 (y) 與本月的星 (m)。</translation>
    </message>
    <message>
        <source>The stars: %1.</source>
        <translation>九星：%1。</translation>
    </message>
</context>
<context>
    <name>eh::StartupOptions</name>
    <message>
        <source>: the personal Kua number, trigram, element and the good and bad directions of a person and a house.</source>
        <translation>：個人的命卦數、卦、五行，以及個人與住宅的吉凶方位。</translation>
    </message>
    <message>
        <source>Displays this help and ends.</source>
        <translation>顯示本說明後結束。</translation>
    </message>
    <message>
        <source>Displays the program&apos;s name and version and ends.</source>
        <translation>顯示程式名稱與版本後結束。</translation>
    </message>
    <message>
        <source>A saved reading (.eih) to show at start. Should the program already be running, the file is shown there and this start ends.</source>
        <translation>啟動時顯示的已儲存解讀 (.eih)。若程式已在執行，檔案會在該處顯示，本次啟動隨即結束。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>輸入「%1 --help」以取得更多資訊。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>用法：%1 [選項] [檔案]</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.
</source>
        <translation>一次只能開啟一個解讀檔。
</translation>
    </message>
    <message>
        <source>The file name is empty.
</source>
        <translation>檔案名稱是空的。
</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but no display was found.</source>
        <translation>%1 需要圖形桌面，但找不到顯示伺服器。</translation>
    </message>
</context>
<context>
    <name>eh::TellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>請輸入不同的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>請輸入正確的電子郵件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>請輸入您的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>請輸入您的電子郵件</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>請輸入您的訊息</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>請輸入朋友的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>請輸入朋友的電子郵件</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>您的電子郵件地址</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>您的訊息</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>朋友的姓名</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>朋友的電子郵件地址</translation>
    </message>
</context>
<context>
    <name>eh::Trigram</name>
    <message>
        <source>Kan</source>
        <translation>坎</translation>
    </message>
    <message>
        <source>Kun</source>
        <translation>坤</translation>
    </message>
    <message>
        <source>Chen</source>
        <translation>震</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>巽</translation>
    </message>
    <message>
        <source>Chien</source>
        <translation>乾</translation>
    </message>
    <message>
        <source>Tui</source>
        <translation>兌</translation>
    </message>
    <message>
        <source>Ken</source>
        <translation>艮</translation>
    </message>
    <message>
        <source>Li</source>
        <translation>離</translation>
    </message>
</context>
<context>
    <name>eh::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>本軟體可能有可用的更新<byte value="xd"/>您要檢查更新嗎？</translation>
    </message>
</context>
<context>
    <name>eh::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>輸入「%1 --help」以取得更多資訊。</translation>
    </message>
    <message>
        <source>The reading was not written as a PDF.</source>
        <translation>解讀未寫成 PDF。</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>解讀未儲存。</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>多餘的運算元「%1」</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>寫入錯誤：%1</translation>
    </message>
    <message>
        <source>read error on &apos;%1&apos;</source>
        <translation>讀取「%1」時發生錯誤</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>寫入錯誤</translation>
    </message>
    <message>
        <source>&apos;--json&apos; and &apos;--pdf&apos; cannot be given together</source>
        <translation>&apos;--json&apos; 與 &apos;--pdf&apos; 不可同時指定</translation>
    </message>
    <message>
        <source>option &apos;--pdf&apos; needs a file name</source>
        <translation>選項 &apos;--pdf&apos; 需要檔案名稱</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--color&apos;; valid arguments are &apos;always&apos;, &apos;never&apos; and &apos;auto&apos;</source>
        <translation>&apos;--color&apos; 的引數「%1」無效；有效的引數為 &apos;always&apos;、&apos;never&apos; 和 &apos;auto&apos;</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--year-start&apos;; valid arguments are &apos;march&apos;, &apos;lichun&apos; and &apos;lunar-new-year&apos;</source>
        <translation>&apos;--year-start&apos; 的引數「%1」無效；有效的引數為 &apos;march&apos;、&apos;lichun&apos; 和 &apos;lunar-new-year&apos;</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--kua5&apos;; valid arguments are &apos;kun&apos; and &apos;by-sex&apos;</source>
        <translation>&apos;--kua5&apos; 的引數「%1」無效；有效的引數為 &apos;kun&apos; 和 &apos;by-sex&apos;</translation>
    </message>
    <message>
        <source>missing option &apos;--%1&apos;</source>
        <translation>缺少選項 &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>missing file operand</source>
        <translation>缺少檔案運算元</translation>
    </message>
    <message>
        <source>missing option &apos;--output&apos; (-o FILE.eih)</source>
        <translation>缺少選項 &apos;--output&apos; (-o 檔案.eih)</translation>
    </message>
    <message>
        <source>Some letters of the name cannot be kept in a reading file; it would be saved as &quot;%1&quot;. Give --lossy to save it anyway.</source>
        <translation>姓名中有些字元無法存入解讀檔；它會被儲存為「%1」。加上 --lossy 即可照樣儲存。</translation>
    </message>
    <message>
        <source>warning: the desktop program opens only files whose names end in &quot;eih&quot;</source>
        <translation>警告：桌面程式只開啟名稱以「eih」結尾的檔案</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>缺少指令</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>無法辨識的選項「%1」</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知的指令「%1」</translation>
    </message>
    <message>
        <source>option %1 is ambiguous</source>
        <translation>選項 %1 不明確</translation>
    </message>
    <message>
        <source>unrecognized option %1</source>
        <translation>無法辨識的選項 %1</translation>
    </message>
    <message>
        <source>the direction the front of the house faces: a compass
index 0 to 7, a compass range as the desktop program
lists it (in index order:%1)
or a bearing in degrees with a decimal point or a degree
sign, such as 183.5, 8.0 or 183°</source>
        <translation>住宅正面朝向的方位：羅盤索引 0 至 7、
桌面程式所列的羅盤範圍（依索引順序：%1）
或帶小數點或度數符號的方位角度數，
例如 183.5、8.0 或 183°</translation>
    </message>
    <message>
        <source>Give an Eight House Feng Shui reading as the Zephyr Eight House Feng Shui
desktop program does.</source>
        <translation>像 Zephyr Eight House Feng Shui 桌面程式一樣提供八宅風水解讀。</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <translation>顯示本說明後結束</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <translation>輸出版本資訊後結束</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 on bad input, 2 on a usage error.</source>
        <translation>結束狀態：成功為 0，輸入有誤為 1，用法錯誤為 2。</translation>
    </message>
    <message>
        <source>the person&apos;s name; spaces around it are dropped</source>
        <translation>此人的姓名；前後的空格會被去除</translation>
    </message>
    <message>
        <source>male or female, in any letter case</source>
        <translation>male 或 female，大小寫皆可</translation>
    </message>
    <message>
        <source>the date of birth, YYYY-MM-DD, year 1900 to 2050</source>
        <translation>出生日期，YYYY-MM-DD，年份 1900 至 2050</translation>
    </message>
    <message>
        <source>print one JSON object instead of the report</source>
        <translation>輸出一個 JSON 物件而非報告</translation>
    </message>
    <message>
        <source>colour the direction grids: always, never or auto
(the default: only on a terminal, and not when
NO_COLOR is set)</source>
        <translation>為方位圖上色：always、never 或 auto
（預設：僅在終端機上，且未設定 NO_COLOR 時）</translation>
    </message>
    <message>
        <source>write the reading as a PDF document (A4, or US Letter
in a US locale) to FILE instead of printing it</source>
        <translation>將解讀寫成 PDF 文件（A4，美國地區設定下為
US Letter）存入 FILE，而非印出</translation>
    </message>
    <message>
        <source>when the counted year starts: march (the default:
January and February count for the year before),
lichun (the day the sun reaches 315 degrees, China
Standard Time) or lunar-new-year (the first day of
the Chinese lunar year)</source>
        <translation>計算年份的起始：march（預設：一月和二月
算作前一年）、lichun（太陽到達黃經 315 度之日，
中國標準時間）或 lunar-new-year（農曆正月初一）</translation>
    </message>
    <message>
        <source>the row Kua 5 takes: kun (the default, both sexes)
or by-sex (men Kun, women Gen)</source>
        <translation>命卦數 5 所取的列：kun（預設，男女皆同）
或 by-sex（男坤、女艮）</translation>
    </message>
    <message>
        <source>print the reading for a person and a house</source>
        <translation>輸出一個人與一棟住宅的解讀</translation>
    </message>
    <message>
        <source>print a reading saved by the desktop program or by &apos;save&apos;</source>
        <translation>輸出由桌面程式或 &apos;save&apos; 儲存的解讀</translation>
    </message>
    <message>
        <source>save a reading that the desktop program can open</source>
        <translation>儲存桌面程式可開啟的解讀</translation>
    </message>
    <message>
        <source>the file that &apos;save&apos; writes</source>
        <translation>&apos;save&apos; 寫入的檔案</translation>
    </message>
    <message>
        <source>save even when letters of the name cannot be kept in
a reading file (they are left out)</source>
        <translation>即使姓名中有字元無法存入解讀檔也照樣儲存
（這些字元會被略去）</translation>
    </message>
    <message>
        <source>read CSV (standard input when FILE is - or missing)
whose first line is the header name,sex,born,facing;
print one JSON object per line for each good row and
name each bad row on standard error</source>
        <translation>讀取 CSV（FILE 為 - 或省略時讀取標準輸入），
其第一行為標題 name,sex,born,facing；
每個正確的列輸出一行 JSON 物件，
有誤的列則在標準錯誤輸出中指出</translation>
    </message>
    <message>
        <source>print the Flying Stars chart of a house, with the
stars of the year and the month of a date; FACING is
a bearing or one of the 24 mountains by its Pinyin
name (Zi, Gui, Chou ... Ren), in any letter case</source>
        <translation>輸出住宅的玄空飛星盤，附某日期的年星與月星；
FACING 為方位角或二十四山之一的拼音名稱
（Zi、Gui、Chou ... Ren），大小寫皆可</translation>
    </message>
    <message>
        <source>the year the house was completed, 1864 to 2043</source>
        <translation>住宅落成的年份，1864 至 2043</translation>
    </message>
    <message>
        <source>the house&apos;s period, 1 to 9, instead of --built</source>
        <translation>住宅的元運，1 至 9，代替 --built</translation>
    </message>
    <message>
        <source>the date of the year&apos;s and the month&apos;s stars,
YYYY-MM-DD (default: today)</source>
        <translation>年星與月星的日期，
YYYY-MM-DD（預設：今天）</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>  or:  </source>
        <translation>  或：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>指令：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>the year the house was completed, 1864 to 2043: adds
its Flying Stars chart (FACING must be a bearing)</source>
        <translation>住宅落成的年份，1864 至 2043：加上
其玄空飛星盤（FACING 須為方位角）</translation>
    </message>
    <message>
        <source>give either &apos;--built&apos; or &apos;--period&apos;</source>
        <translation>請指定 &apos;--built&apos; 或 &apos;--period&apos; 其中之一</translation>
    </message>
    <message>
        <source>with --pdf: replace FILE even when it is read-only</source>
        <translation>搭配 --pdf：即使 FILE 是唯讀的也將其取代</translation>
    </message>
    <message>
        <source>replace FILE even when it is read-only</source>
        <translation>即使 FILE 是唯讀的也將其取代</translation>
    </message>
    <message>
        <source>Give --force to replace it.</source>
        <translation>加上 --force 即可將其取代。</translation>
    </message>
    <message>
        <source>option &apos;--on&apos; needs &apos;--built&apos;</source>
        <translation>選項 &apos;--on&apos; 須與 &apos;--built&apos; 一同指定</translation>
    </message>
</context>
</TS>
