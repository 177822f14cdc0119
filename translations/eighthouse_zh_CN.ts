<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>eh::AboutBox</name>
    <message>
        <source>Eight House Feng Shui or Eight Mansions Feng Shui helps determine your compatibility with your home. It analyzes your favorable and unfavorable directions that are specific to your development and prosperity in life.</source>
        <translation>八宅风水（又称八宅明镜）帮助您判断您与住宅是否相配。它分析对您的发展与财运有利和不利的方位。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>按此造访 %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业机会。开创您自己的网络事业，通过网络赚钱。为您的网站取得完全以您的品牌呈现的本软件。</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>按此了解详情</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在网页浏览器中打开 %1</translation>
    </message>
</context>
<context>
    <name>eh::Aspect</name>
    <message>
        <source>Sheng Chi</source>
        <translation>生气</translation>
    </message>
    <message>
        <source>Your Success (Sheng Chi) Direction</source>
        <translation>您的生气方位 (Sheng Chi)</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>生气</translation>
    </message>
    <message>
        <source>Tien Yi</source>
        <translation>天医</translation>
    </message>
    <message>
        <source>Your Health (Tien Yi) Direction</source>
        <translation>您的天医方位 (Tien Yi)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>天医</translation>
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
        <translation>祸害</translation>
    </message>
    <message>
        <source>Your Mishaps (Ho Hai) Direction</source>
        <translation>您的祸害方位 (Ho Hai)</translation>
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
        <translation>绝命</translation>
    </message>
    <message>
        <source>Your Worst or Total Loss (Chueh Ming) Direction</source>
        <translation>您的绝命方位 (Chueh Ming)</translation>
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
        <translation>祸害</translation>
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
        <translation>绝命</translation>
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
        <translation>当运的山星在后、向星在前，各得其位：此宅利健康与人缘，也利财运。</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>上山下水</translation>
    </message>
    <message>
        <source>The period&apos;s mountain star has gone to the front and its water star to the back: the house is said to harm health and wealth unless the front has high ground and the back has water or open space.</source>
        <translation>当运的山星到了前方、向星到了后方：据说此宅损健康与财运，除非前方有高地、后方有水或空旷之地。</translation>
    </message>
    <message>
        <source>Double facing</source>
        <translation>双星到向</translation>
    </message>
    <message>
        <source>Both of the period&apos;s stars meet at the front: good for wealth when the front is open or has water; health and relationships need a raised feature there as well.</source>
        <translation>当运的两颗星都到前方：前方开阔或有水则利财运；健康与人缘还需前方也有高起之物。</translation>
    </message>
    <message>
        <source>Double sitting</source>
        <translation>双星到坐</translation>
    </message>
    <message>
        <source>Both of the period&apos;s stars meet at the back: good for health and relationships when the back is high and solid; wealth needs water or open space behind the house.</source>
        <translation>当运的两颗星都到后方：后方高实则利健康与人缘；财运需屋后有水或空旷之地。</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>红色</translation>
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
        <translation>东北</translation>
    </message>
    <message>
        <source>North-East</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>东北</translation>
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
        <translation>东</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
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
        <translation>东南</translation>
    </message>
    <message>
        <source>South-East</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>东南</translation>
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
        <translation>您如水般流动，天性灵活、善于调适。您看似安稳，实则内心躁动不安。您自信且决断分明，会是出色的领导者。您的个性富有魅力。</translation>
    </message>
    <message>
        <source>Element Water is compatible with elements Tree and Metal.</source>
        <translation>水与木、金相合。</translation>
    </message>
    <message>
        <source>Element Water is not compatible with elements Fire and Soil</source>
        <translation>水与火、土不合</translation>
    </message>
    <message>
        <source>You are grounded and have strong roots that spread throughout the soil. You are very loyal and dependable. At the same time you can be stubborn and stick to your decisions. You can be the best friend or the worst enemy.</source>
        <translation>您脚踏实地，根基深厚，深植于大地。您非常忠诚可靠，同时也可能固执己见、坚守决定。您可以是最好的朋友，也可以是最可怕的敌人。</translation>
    </message>
    <message>
        <source>Element Earth is compatible with elements Fire and Metal.</source>
        <translation>土与火、金相合。</translation>
    </message>
    <message>
        <source>Element Earth is not compatible with elements Wood and Water.</source>
        <translation>土与木、水不合。</translation>
    </message>
    <message>
        <source>You are a deep thinker and believe in discovering things for yourself. You are disciplined and methodical by nature. You believe more in quality than quantity.</source>
        <translation>您思虑深远，喜欢亲自探索事物。您天性自律、做事有条理。您重质不重量。</translation>
    </message>
    <message>
        <source>Element Metal is compatible with elements Water and Soil.</source>
        <translation>金与水、土相合。</translation>
    </message>
    <message>
        <source>Element Metal is not compatible with elements Fire and Wood.    </source>
        <translation>金与火、木不合。</translation>
    </message>
    <message>
        <source>You are committed to your work and always fulfill your commitments. You are always young at heart and aim to reach the top and spread out.</source>
        <translation>您投入工作，总是信守承诺。您永保赤子之心，力求向上发展、向外开展。</translation>
    </message>
    <message>
        <source>Element Wood is compatible with elements Water and Fire.</source>
        <translation>木与水、火相合。</translation>
    </message>
    <message>
        <source>Element Wood is not compatible with elements Metal and Soil.</source>
        <translation>木与金、土不合。</translation>
    </message>
    <message>
        <source>You have a lot of passion and fire burning inside you. You have an attractive personality and are always enthusiastic about doing things. You need to be surrounded by people and hate loneliness.</source>
        <translation>您内心燃烧着热情与火焰。您个性迷人，做事总是充满热忱。您需要有人相伴，讨厌孤独。</translation>
    </message>
    <message>
        <source>Element Fire is compatible with elements Wood and Soil.</source>
        <translation>火与木、土相合。</translation>
    </message>
    <message>
        <source>Element Fire is not compatible with elements Water and Metal.</source>
        <translation>火与水、金不合。</translation>
    </message>
</context>
<context>
    <name>eh::ExitWindow</name>
    <message>
        <source>Thank you for using this free program! Please visit our discussion forum regularly and take part: it helps us keep programs like this one up to date and make new ones.</source>
        <translation>感谢您使用这个免费程序！请常来我们的讨论区参与交流：这能帮助我们持续更新这类程序，并开发新的程序。</translation>
    </message>
    <message>
        <source>Enjoyed your reading? Drop in at our discussion forum often and join the talk. An active forum is what lets us look after free programs like this and build new ones.</source>
        <translation>喜欢您的解读吗？欢迎常到我们的讨论区参与讨论。活跃的讨论区让我们得以维护这类免费程序，并开发新的程序。</translation>
    </message>
    <message>
        <source>Free software lives on its users. Come to our discussion forum regularly, ask and answer questions, and you help us keep this program going and create more like it.</source>
        <translation>免费软件靠用户支持。请经常到我们的讨论区提问与解答，帮助我们延续这个程序，并开发更多同类程序。</translation>
    </message>
    <message>
        <source>Help us help you: be a regular at our discussion forum and share what you know. Taking part keeps programs like this one maintained and brings new ones to life.</source>
        <translation>帮助我们来帮助您：成为讨论区的常客，分享您的知识。您的参与让这类程序得以维护，也催生新的程序。</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>电子邮件地址不可包含空格</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Visit our discussion forum at %1</source>
        <translation>造访我们的讨论区 %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推荐给朋友</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推荐给朋友(&amp;N)</translation>
    </message>
    <message>
        <source>Get Our Other Free Programs</source>
        <translation>取得我们的其他免费程序</translation>
    </message>
    <message>
        <source>Zephyr makes a whole family of free programs for everyday life: Feng Shui readings, astrology and numerology charts, calendars and handy desktop tools.

Each one is small, easy to use and free to download. Find the one that helps you next in our software catalogue.</source>
        <translation>Zephyr 制作一系列日常生活用的免费程序：风水解读、占星与数字命理命盘、月历以及实用的桌面工具。

每个程序都小巧、易用，并可免费下载。在我们的软件目录中找出下一个能帮助您的程序。</translation>
    </message>
    <message>
        <source>Browse our software catalogue</source>
        <translation>浏览我们的软件目录</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在网页浏览器中打开 %1</translation>
    </message>
    <message>
        <source>Leaves the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Opens the referral page with the form&apos;s fields in your web browser</source>
        <translation>在网页浏览器中打开带有表单内容的推荐页面</translation>
    </message>
</context>
<context>
    <name>eh::Grid</name>
    <message>
        <source>light cyan</source>
        <translation>浅青色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>浅洋红</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
</context>
<context>
    <name>eh::Group</name>
    <message>
        <source>East</source>
        <translation>东四命</translation>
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
        <translation>按此造访我们的风水讨论区，与其他读者分享您的经验</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>打开先前保存的解读(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>Eight House Feng Shui or Eight Mansions Feng Shui shows the good and bad directions that are specific to a house and determines your compatibility with such a place of living. This helps you improve your productivity and lead a better quality of life.</source>
        <translation>八宅风水显示一栋住宅特有的吉凶方位，并判断您与这个居所是否相配，帮助您提升效率、改善生活品质。</translation>
    </message>
    <message>
        <source>Your Details Please</source>
        <translation>请填写您的个人资料</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>(Take this reading standing with your back to the facing direction of the house)</source>
        <translation>（测量时请背对住宅的朝向站立）</translation>
    </message>
    <message>
        <source>&amp;Get My Eight House Feng Shui Reading</source>
        <translation>取得我的八宅风水解读(&amp;G)</translation>
    </message>
    <message>
        <source>Please enter the bearing in degrees, at least 0 and below 360, with at most one decimal, such as 183.5, or the name of one of the 24 mountains, such as Wu</source>
        <translation>请以度数输入方位角，至少 0 且小于 360，最多一位小数，例如 183.5，或输入二十四山之一的名称，例如 Wu</translation>
    </message>
    <message>
        <source>Please enter the year the house was completed as four digits, such as 2024</source>
        <translation>请以四位数字输入住宅落成的年份，例如 2024</translation>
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
        <translation>住宅的罗盘范围</translation>
    </message>
    <message>
        <source>Compass range of the house: take this reading standing with your back to the facing direction of the house</source>
        <translation>住宅的罗盘范围：测量时请背对住宅的朝向站立</translation>
    </message>
    <message>
        <source>Bearing in degrees</source>
        <translation>方位角度数</translation>
    </message>
    <message>
        <source>Year the house was completed</source>
        <translation>住宅落成年份</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在网页浏览器中打开 %1</translation>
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
        <translation>性别(&amp;X)</translation>
    </message>
    <message>
        <source>Enter the &amp;Compass Range of the House</source>
        <translation>请输入住宅的罗盘范围(&amp;C)</translation>
    </message>
    <message>
        <source>o&amp;r °</source>
        <translation>或(&amp;R) °</translation>
    </message>
    <message>
        <source>The bearing of the facing direction in degrees, such as 183.5, or the facing mountain&apos;s name, such as Wu</source>
        <translation>朝向的方位角度数，例如 183.5，或朝向所在山的名称，例如 Wu</translation>
    </message>
    <message>
        <source>Co&amp;mpleted (year)</source>
        <translation>落成年份(&amp;M)</translation>
    </message>
    <message>
        <source>The year the house was completed, 1864 to 2043, for its Flying Stars chart; needs the bearing</source>
        <translation>住宅落成的年份（1864 至 2043），用于玄空飞星盘；需要方位角</translation>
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
        <translation>将本软件与您的网站联合品牌，提升网站的忠诚度与流量。把您网站的名称与链接放在这里。详情请见“帮助”。按此了解联合品牌的更多信息。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业机会。开创您自己的网络事业，通过网络赚钱。为您的网站取得完全以您的品牌呈现的本软件。按此了解详情。</translation>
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
        <translation>性别：</translation>
    </message>
    <message>
        <source>Counted year:</source>
        <translation>计算年份：</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>打印于 %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Kua number</source>
        <translation>命卦数</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>You are a person of the</source>
        <translation>您属于</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Colours of the grid</source>
        <translation>方位图的颜色</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>吉方位图</translation>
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
        <translation>罗盘读数</translation>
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
        <translation>%1 的八宅风水解读</translation>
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
        <translation>元运：</translation>
    </message>
    <message>
        <source>%1 (%2 to %3), completed %4</source>
        <translation>%1 (%2 至 %3)，落成于 %4</translation>
    </message>
    <message>
        <source>Chart type:</source>
        <translation>盘局：</translation>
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
        <translation>每宫：山星（坐）在左上，向星（向）在右上，运星在其下；年为今年的星，月为本月的星。九星：%1。</translation>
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
        <translation>DejaVu Sans, WenQuanYi Micro Hei, Noto Sans CJK SC</translation>
    </message>
</context>
<context>
    <name>eh::Program</name>
    <message>
        <source>The reading was not printed.
</source>
        <translation>解读未打印。
</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not exported.
</source>
        <translation>解读未导出。
</translation>
    </message>
    <message>
        <source>Eight House Feng Shui Reading (*.eih);;All Files (*)</source>
        <translation>八宅风水解读 (*.eih);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The reading was not saved.
</source>
        <translation>解读未保存。
</translation>
    </message>
    <message>
        <source>Some letters of the name cannot be kept in a reading file. The name will be saved as:

%1

Save the reading anyway?</source>
        <translation>姓名中有些字符无法存入解读档，姓名将保存为：

%1

仍要保存解读吗？</translation>
    </message>
    <message>
        <source>Feng Shui Eight House</source>
        <translation>八宅风水</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>选择来源文件</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists. It has been removed from the list of recent files.</source>
        <translation>文件“%1”已不存在，已从最近使用的文件清单中移除。</translation>
    </message>
    <message>
        <source>The new rules apply to the next reading. The reading shown keeps the rules it was made under.</source>
        <translation>新的规则从下一次解读起生效。当前显示的解读保留其生成时所用的规则。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it anyway?</source>
        <translation>文件“%1”是只读的。仍要替换吗？</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
</context>
<context>
    <name>eh::Rating</name>
    <message>
        <source>Excellent</source>
        <translation>极佳</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>极佳</translation>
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
        <translation>极差</translation>
    </message>
    <message>
        <source>DISASTROUS</source>
        <translation>极差</translation>
    </message>
</context>
<context>
    <name>eh::ReadingFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>文件是空的。</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>请检查文件。</translation>
    </message>
    <message>
        <source>The file name does not end in &quot;eih&quot; (in small letters).</source>
        <translation>文件名称不是以“eih”（小写）结尾。</translation>
    </message>
    <message>
        <source>The file could not be opened: it is not a regular file.</source>
        <translation>无法打开文件：它不是一般文件。</translation>
    </message>
    <message>
        <source>The file is too large to be a saved reading.</source>
        <translation>文件太大，不可能是已保存的解读。</translation>
    </message>
    <message>
        <source>The name is too long for a reading file: it has %1 letters, and a reading file holds at most %2.</source>
        <translation>姓名对解读档来说太长：它有 %1 个字符，而解读档最多只能容纳 %2 个。</translation>
    </message>
    <message>
        <source>The file has only %1 of its %2 lines.</source>
        <translation>文件只有 %2 行中的 %1 行。</translation>
    </message>
    <message>
        <source>Line %1 is not a valid sex.</source>
        <translation>第 %1 行不是有效的性别。</translation>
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
        <translation>第 %1 行不是有效的罗盘索引。</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Line %1 gives %2 a second time.</source>
        <translation>第 %1 行再次给出了 %2。</translation>
    </message>
    <message>
        <source>Line %1 has an invalid value for %2.</source>
        <translation>第 %1 行中 %2 的值无效。</translation>
    </message>
    <message>
        <source>Line %1 needs the line %2, which the file does not have.</source>
        <translation>第 %1 行需要 %2 这一行，但文件中没有。</translation>
    </message>
    <message>
        <source>Line %1 calls for more lines than the file has, or lines that this version does not know.</source>
        <translation>第 %1 行要求后续还有其他行，但文件中缺少这些行，或者此版本无法识别它们。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only and was left as it is.</source>
        <translation>“%1”是只读的，未作改动。</translation>
    </message>
</context>
<context>
    <name>eh::Report</name>
    <message>
        <source>Kua number:</source>
        <translation>命卦数：</translation>
    </message>
    <message>
        <source>Trigram:</source>
        <translation>卦：</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>五行：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>命卦组：</translation>
    </message>
    <message>
        <source>House trigram:</source>
        <translation>宅卦：</translation>
    </message>
    <message>
        <source>Compass reading:</source>
        <translation>罗盘读数：</translation>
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
        <translation>请输入正确的日期或月份！</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>请输入正确的日期或月份 !</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8 text</source>
        <translation>姓名不是有效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>The compass index must be 0 to 7</source>
        <translation>罗盘索引必须为 0 至 7</translation>
    </message>
    <message>
        <source>The bearing must be at least 0 and below 360 degrees</source>
        <translation>方位角必须至少为 0 且小于 360 度</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <source>Please Specify Your Sex</source>
        <translation>请指定您的性别</translation>
    </message>
    <message>
        <source>The year the house was completed must lie between %1 and %2 (periods 1 to 9).</source>
        <translation>住宅落成的年份必须在 %1 至 %2 之间（第 1 至 9 运）。</translation>
    </message>
    <message>
        <source>The year of birth must be from %1 to %2</source>
        <translation>出生年份必须在 %1 至 %2 之间</translation>
    </message>
    <message>
        <source>The bearing %1° lies outside the compass range %2</source>
        <translation>方位角 %1° 不在罗盘范围 %2 之内</translation>
    </message>
    <message>
        <source>The Flying Stars chart of the year the house was completed needs the mountain it faces: please enter the bearing in degrees as well, such as 183.5</source>
        <translation>按落成年份排玄空飞星盘需要知道住宅朝向的山：请同时输入以度为单位的方位角，例如 183.5</translation>
    </message>
    <message>
        <source>No date of birth was given</source>
        <translation>未提供出生日期</translation>
    </message>
    <message>
        <source>The year the house was completed is not four digits</source>
        <translation>住宅落成的年份不是四位数字</translation>
    </message>
    <message>
        <source>The birth date &quot;%1&quot; is not written YYYY-MM-DD</source>
        <translation>出生日期“%1”不是以 YYYY-MM-DD 的格式书写</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is not a compass index 0 to 7; for a bearing in degrees write %2</source>
        <translation>朝向“%1”不是 0 至 7 的罗盘索引；若要输入以度为单位的方位角，请写成 %2</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is out of range: a compass index is 0 to 7, a bearing at least 0 and below 360 degrees</source>
        <translation>朝向“%1”超出范围：罗盘索引为 0 至 7，方位角至少为 0 且小于 360 度</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is not a compass index 0 to 7, a compass range (%2) or a bearing in degrees such as 183.5</source>
        <translation>朝向“%1”既不是 0 至 7 的罗盘索引或罗盘范围（%2），也不是像 183.5 这样以度为单位的方位角</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is neither a bearing in degrees such as 183.5 nor one of the 24 mountains (%2)</source>
        <translation>朝向“%1”既不是像 183.5 这样以度为单位的方位角，也不是二十四山之一（%2）</translation>
    </message>
    <message>
        <source>Flying Stars need the mountain the house faces, and the facing &quot;%1&quot; is a compass index or range, which spans three mountains: give a bearing in degrees such as 183.5 or the mountain&apos;s name (%2)</source>
        <translation>玄空飞星需要住宅朝向的山，而朝向“%1”是罗盘索引或范围，横跨三座山：请输入像 183.5 这样以度为单位的方位角，或该山的名称（%2）</translation>
    </message>
    <message>
        <source>Please Specify Your Sex: &quot;%1&quot; is neither male nor female</source>
        <translation>请指定您的性别：“%1”既不是 male 也不是 female</translation>
    </message>
    <message>
        <source>The year &quot;%1&quot; is not a year such as 2024</source>
        <translation>年份“%1”不是像 2024 这样的年份</translation>
    </message>
</context>
<context>
    <name>eh::ResultPage</name>
    <message>
        <source>Personal Trigram</source>
        <translation>个人卦象</translation>
    </message>
    <message>
        <source>Personal Directions</source>
        <translation>个人方位</translation>
    </message>
    <message>
        <source>Eight House Compatibility</source>
        <translation>八宅相配</translation>
    </message>
    <message>
        <source>Eight House Direction Map</source>
        <translation>八宅方位图</translation>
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
        <translation>玄空飞星</translation>
    </message>
</context>
<context>
    <name>eh::ResultWindow</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>清除菜单(&amp;C)</translation>
    </message>
    <message>
        <source>Bearing %1°, mountain %2.</source>
        <translation>方位角 %1°，所在山 %2。</translation>
    </message>
    <message>
        <source>Visit our Feng Shui discussion forum: share your reading and ask questions</source>
        <translation>造访我们的风水讨论区：分享您的解读并提出问题</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps one attain prosperity and everlasting success. It is calculated on basis of your birth and gender details.</source>
        <translation>依八宅派风水计算的命卦数，助人获得富足与长久的成功。它依据您的出生日期与性别计算。</translation>
    </message>
    <message>
        <source>Your Kua Number is: </source>
        <translation>您的命卦数： </translation>
    </message>
    <message>
        <source>Your Color Is:</source>
        <translation>您的颜色：</translation>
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
        <translation>前四个吉方有利财运，工作、坐卧、睡眠时宜加以利用。后四个凶方在工作、坐卧、睡眠时应避开，以免为生活带来问题，可用作储藏室和浴室。</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>吉方位图</translation>
    </message>
    <message>
        <source>Your House Trigram is:</source>
        <translation>您的宅卦：</translation>
    </message>
    <message>
        <source>Compass Reading</source>
        <translation>罗盘读数</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>打印预览(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>导出为 PDF(&amp;E)…</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>设置(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>造访我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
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
        <translation>玄空飞星</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>A direction grid&apos;s cell: direction, what it brings, the aspect&apos;s name.</extracomment>
        <translation>%1：%2 (%3)</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>在网页浏览器中打开 %1</translation>
    </message>
    <message>
        <source>Saves the reading to a file</source>
        <translation>将解读保存到文件</translation>
    </message>
    <message>
        <source>Back to the input window for a new reading</source>
        <translation>返回输入窗口以进行新的解读</translation>
    </message>
    <message>
        <source>Leaves the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>The reading is for</source>
        <translation>本解读的对象</translation>
    </message>
    <message>
        <source>Your Kua number</source>
        <translation>您的命卦数</translation>
    </message>
    <message>
        <source>Your trigram</source>
        <translation>您的卦</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>您的颜色</translation>
    </message>
    <message>
        <source>Your element</source>
        <translation>您的五行</translation>
    </message>
    <message>
        <source>Your group</source>
        <translation>您的命卦组</translation>
    </message>
    <message>
        <source>What your element says about you</source>
        <translation>您的五行对您的描述</translation>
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
        <translation>罗盘读数</translation>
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
        <translation>颜色</translation>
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
        <translation>中宫</translation>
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
        <translation>方位角 %1° 距其罗盘范围的边界不到 3°：住宅也可能朝向相邻的范围 %2(%3)。</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts on 1 March</source>
        <translation>计算年份 %1：%2 年始于 3 月 1 日</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%3年%4月%1日</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts at Lichun, %3</source>
        <translation>计算年份 %1：%2 年始于立春，%3</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts at the lunar new year, %3</source>
        <translation>计算年份 %1：%2 年始于农历新年，%3</translation>
    </message>
    <message>
        <source>Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8&apos;s)</source>
        <translation>命卦数 5 依性别：男性取坤，女性取艮（命卦数 8）</translation>
    </message>
    <message>
        <source>Kua 5: both sexes take the Kun row (Kua 2&apos;s)</source>
        <translation>命卦数 5：男女皆取坤（命卦数 2）</translation>
    </message>
</context>
<context>
    <name>eh::SchoolsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>年始于立春之日，即太阳到达黄经 315 度时（中国标准时间 2 月 3、4 或 5 日）。</translation>
    </message>
    <message>
        <source>Lunar new year</source>
        <translation>农历新年</translation>
    </message>
    <message>
        <source>The year starts on the first day of the Chinese lunar year, between 21 January and 20 February.</source>
        <translation>年始于农历正月初一，介于 1 月 21 日至 2 月 20 日之间。</translation>
    </message>
    <message>
        <source>Kua number 5</source>
        <translation>命卦数 5</translation>
    </message>
    <message>
        <source>Kun for everyone</source>
        <translation>一律为坤</translation>
    </message>
    <message>
        <source>Men and women of Kua 5 take the trigram, element, group and directions of Kua 2.</source>
        <translation>命卦数 5 的男女皆取命卦数 2 的卦、五行、命卦组与方位。</translation>
    </message>
    <message>
        <source>By sex</source>
        <translation>依性别</translation>
    </message>
    <message>
        <source>Men of Kua 5 take Kua 2&apos;s row (Kun), women Kua 8&apos;s row (Gen).</source>
        <translation>命卦数 5 的男性取命卦数 2（坤），女性取命卦数 8（艮）。</translation>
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
        <translation>贪狼</translation>
    </message>
    <message>
        <source>Ju Men</source>
        <translation>巨门</translation>
    </message>
    <message>
        <source>Lu Cun</source>
        <translation>禄存</translation>
    </message>
    <message>
        <source>Wen Qu</source>
        <translation>文曲</translation>
    </message>
    <message>
        <source>Lian Zhen</source>
        <translation>廉贞</translation>
    </message>
    <message>
        <source>Wu Qu</source>
        <translation>武曲</translation>
    </message>
    <message>
        <source>Po Jun</source>
        <translation>破军</translation>
    </message>
    <message>
        <source>Zuo Fu</source>
        <translation>左辅</translation>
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
        <translation>绿</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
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
        <translation>%1：山星 %2，向星 %3，运星 %4，今年 %5，本月 %6</translation>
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
        <translation>%1：山星 %2，向星 %3，运星 %4</translation>
    </message>
</context>
<context>
    <name>eh::StarsCommand</name>
    <message>
        <source>The period &quot;%1&quot; is not a period 1 to 9</source>
        <translation>元运“%1”不是 1 至 9 的元运</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; is not written YYYY-MM-DD</source>
        <translation>日期“%1”不是以 YYYY-MM-DD 的格式书写</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; is not a date from %2 to %3</source>
        <translation>日期“%1”不在 %2 至 %3 之间</translation>
    </message>
    <message>
        <source>The system date, %1, lies outside the years %2 to %3 that the stars are computed for; give the date with --on YYYY-MM-DD</source>
        <translation>系统日期 %1 不在计算年星与月星的 %2 至 %3 年之间；请用 --on YYYY-MM-DD 指定日期</translation>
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
        <translation>年星与月星的日期：</translation>
    </message>
    <message>
        <source>Date of the year&apos;s and the month&apos;s stars</source>
        <translation>年星与月星的日期</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them; Y this year&apos;s star, M this month&apos;s.</source>
        <translation>每宫：山星（坐）在左上，向星（向）在右上，运星在其下；年为今年的星，月为本月的星。</translation>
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
        <translation>第 %1 运（%2 至 %3），落成于 %4</translation>
    </message>
    <message>
        <source>Chart type: %1</source>
        <translation>盘局：%1</translation>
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
        <translation>本机日期 %1 不在计算年星与月星的 %2 至 %3 年之间：请在上方选择日期。</translation>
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
        <translation>玄空飞星</translation>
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
        <translation>%1，落成于 %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>元运</translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation>盘局</translation>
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
        <translation>每宫：山星（坐）在左上，向星（向）在右上，运星在其下，然后是今年的星 (y) 与本月的星 (m)。</translation>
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
        <translation>：个人的命卦数、卦、五行，以及个人与住宅的吉凶方位。</translation>
    </message>
    <message>
        <source>Displays this help and ends.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Displays the program&apos;s name and version and ends.</source>
        <translation>显示程序名称与版本并退出。</translation>
    </message>
    <message>
        <source>A saved reading (.eih) to show at start. Should the program already be running, the file is shown there and this start ends.</source>
        <translation>启动时显示的已保存解读 (.eih)。若程序已在运行，文件会在该处显示，本次启动随即结束。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>输入“%1 --help”以取得更多信息。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>用法：%1 [选项] [文件]</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.
</source>
        <translation>一次只能打开一个解读档。
</translation>
    </message>
    <message>
        <source>The file name is empty.
</source>
        <translation>文件名称是空的。
</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but no display was found.</source>
        <translation>%1 需要图形桌面，但未找到显示服务器。</translation>
    </message>
</context>
<context>
    <name>eh::TellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>请输入不同的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>请输入正确的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>请输入您的电子邮件</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>请输入您的留言</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>请输入朋友的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>请输入朋友的电子邮件</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>您的电子邮件地址</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>您的留言</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>朋友的姓名</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>朋友的电子邮件地址</translation>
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
        <translation>兑</translation>
    </message>
    <message>
        <source>Ken</source>
        <translation>艮</translation>
    </message>
    <message>
        <source>Li</source>
        <translation>离</translation>
    </message>
</context>
<context>
    <name>eh::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>本软件可能有可用的更新
您要检查更新吗？</translation>
    </message>
</context>
<context>
    <name>eh::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>输入“%1 --help”以取得更多信息。</translation>
    </message>
    <message>
        <source>The reading was not written as a PDF.</source>
        <translation>解读未写成 PDF。</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>解读未保存。</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>多余的操作数“%1”</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>read error on &apos;%1&apos;</source>
        <translation>读取“%1”时发生错误</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>&apos;--json&apos; and &apos;--pdf&apos; cannot be given together</source>
        <translation>&apos;--json&apos; 与 &apos;--pdf&apos; 不可同时指定</translation>
    </message>
    <message>
        <source>option &apos;--pdf&apos; needs a file name</source>
        <translation>选项 &apos;--pdf&apos; 需要文件名称</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--color&apos;; valid arguments are &apos;always&apos;, &apos;never&apos; and &apos;auto&apos;</source>
        <translation>&apos;--color&apos; 的参数“%1”无效；有效的参数为 &apos;always&apos;、&apos;never&apos; 和 &apos;auto&apos;</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--year-start&apos;; valid arguments are &apos;march&apos;, &apos;lichun&apos; and &apos;lunar-new-year&apos;</source>
        <translation>&apos;--year-start&apos; 的参数“%1”无效；有效的参数为 &apos;march&apos;、&apos;lichun&apos; 和 &apos;lunar-new-year&apos;</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--kua5&apos;; valid arguments are &apos;kun&apos; and &apos;by-sex&apos;</source>
        <translation>&apos;--kua5&apos; 的参数“%1”无效；有效的参数为 &apos;kun&apos; 和 &apos;by-sex&apos;</translation>
    </message>
    <message>
        <source>missing option &apos;--%1&apos;</source>
        <translation>缺少选项 &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>missing file operand</source>
        <translation>缺少文件操作数</translation>
    </message>
    <message>
        <source>missing option &apos;--output&apos; (-o FILE.eih)</source>
        <translation>缺少选项 &apos;--output&apos; (-o 文件.eih)</translation>
    </message>
    <message>
        <source>Some letters of the name cannot be kept in a reading file; it would be saved as &quot;%1&quot;. Give --lossy to save it anyway.</source>
        <translation>姓名中有些字符无法存入解读档；它会被保存为“%1”。加上 --lossy 即可照样保存。</translation>
    </message>
    <message>
        <source>warning: the desktop program opens only files whose names end in &quot;eih&quot;</source>
        <translation>警告：桌面程序只打开名称以“eih”结尾的文件</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>缺少指令</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>无法辨识的选项“%1”</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知的指令“%1”</translation>
    </message>
    <message>
        <source>option %1 is ambiguous</source>
        <translation>选项 %1 不明确</translation>
    </message>
    <message>
        <source>unrecognized option %1</source>
        <translation>无法辨识的选项 %1</translation>
    </message>
    <message>
        <source>the direction the front of the house faces: a compass
index 0 to 7, a compass range as the desktop program
lists it (in index order:%1)
or a bearing in degrees with a decimal point or a degree
sign, such as 183.5, 8.0 or 183°</source>
        <translation>住宅正面朝向的方位：罗盘索引 0 至 7、
桌面程序所列的罗盘范围（依索引顺序：%1）
或带小数点或度数符号的方位角度数，
例如 183.5、8.0 或 183°</translation>
    </message>
    <message>
        <source>Give an Eight House Feng Shui reading as the Zephyr Eight House Feng Shui
desktop program does.</source>
        <translation>像 Zephyr Eight House Feng Shui 桌面程序一样提供八宅风水解读。</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <translation>输出版本信息并退出</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 on bad input, 2 on a usage error.</source>
        <translation>退出状态：成功为 0，输入有误为 1，用法错误为 2。</translation>
    </message>
    <message>
        <source>the person&apos;s name; spaces around it are dropped</source>
        <translation>此人的姓名；前后的空格会被去除</translation>
    </message>
    <message>
        <source>male or female, in any letter case</source>
        <translation>male 或 female，大小写皆可</translation>
    </message>
    <message>
        <source>the date of birth, YYYY-MM-DD, year 1900 to 2050</source>
        <translation>出生日期，YYYY-MM-DD，年份 1900 至 2050</translation>
    </message>
    <message>
        <source>print one JSON object instead of the report</source>
        <translation>输出一个 JSON 对象而非报告</translation>
    </message>
    <message>
        <source>colour the direction grids: always, never or auto
(the default: only on a terminal, and not when
NO_COLOR is set)</source>
        <translation>为方位图上色：always、never 或 auto
（缺省：仅在终端机上，且未设置 NO_COLOR 时）</translation>
    </message>
    <message>
        <source>write the reading as a PDF document (A4, or US Letter
in a US locale) to FILE instead of printing it</source>
        <translation>将解读写成 PDF 文档（A4，美国地区设置下为
US Letter）存入 FILE，而非印出</translation>
    </message>
    <message>
        <source>when the counted year starts: march (the default:
January and February count for the year before),
lichun (the day the sun reaches 315 degrees, China
Standard Time) or lunar-new-year (the first day of
the Chinese lunar year)</source>
        <translation>计算年份的起始：march（缺省：一月和二月
算作前一年）、lichun（太阳到达黄经 315 度之日，
中国标准时间）或 lunar-new-year（农历正月初一）</translation>
    </message>
    <message>
        <source>the row Kua 5 takes: kun (the default, both sexes)
or by-sex (men Kun, women Gen)</source>
        <translation>命卦数 5 所取的行：kun（缺省，男女皆同）
或 by-sex（男坤、女艮）</translation>
    </message>
    <message>
        <source>print the reading for a person and a house</source>
        <translation>输出一个人与一栋住宅的解读</translation>
    </message>
    <message>
        <source>print a reading saved by the desktop program or by &apos;save&apos;</source>
        <translation>输出由桌面程序或 &apos;save&apos; 保存的解读</translation>
    </message>
    <message>
        <source>save a reading that the desktop program can open</source>
        <translation>保存桌面程序可打开的解读</translation>
    </message>
    <message>
        <source>the file that &apos;save&apos; writes</source>
        <translation>&apos;save&apos; 写入的文件</translation>
    </message>
    <message>
        <source>save even when letters of the name cannot be kept in
a reading file (they are left out)</source>
        <translation>即使姓名中有字符无法存入解读档也照样保存
（这些字符会被略去）</translation>
    </message>
    <message>
        <source>read CSV (standard input when FILE is - or missing)
whose first line is the header name,sex,born,facing;
print one JSON object per line for each good row and
name each bad row on standard error</source>
        <translation>读取 CSV（FILE 为 - 或省略时读取标准输入），
其第一行为标题 name,sex,born,facing；
每条正确的记录输出一行 JSON 对象，
有误的记录则在标准错误输出中指出</translation>
    </message>
    <message>
        <source>print the Flying Stars chart of a house, with the
stars of the year and the month of a date; FACING is
a bearing or one of the 24 mountains by its Pinyin
name (Zi, Gui, Chou ... Ren), in any letter case</source>
        <translation>输出住宅的玄空飞星盘，附某日期的年星与月星；
FACING 为方位角或二十四山之一的拼音名称
（Zi、Gui、Chou ... Ren），大小写皆可</translation>
    </message>
    <message>
        <source>the year the house was completed, 1864 to 2043</source>
        <translation>住宅落成的年份，1864 至 2043</translation>
    </message>
    <message>
        <source>the house&apos;s period, 1 to 9, instead of --built</source>
        <translation>住宅的元运，1 至 9，代替 --built</translation>
    </message>
    <message>
        <source>the date of the year&apos;s and the month&apos;s stars,
YYYY-MM-DD (default: today)</source>
        <translation>年星与月星的日期，
YYYY-MM-DD（缺省：今天）</translation>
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
        <translation>选项：</translation>
    </message>
    <message>
        <source>the year the house was completed, 1864 to 2043: adds
its Flying Stars chart (FACING must be a bearing)</source>
        <translation>住宅落成的年份，1864 至 2043：加上
其玄空飞星盘（FACING 须为方位角）</translation>
    </message>
    <message>
        <source>give either &apos;--built&apos; or &apos;--period&apos;</source>
        <translation>请指定 &apos;--built&apos; 或 &apos;--period&apos; 其中之一</translation>
    </message>
    <message>
        <source>with --pdf: replace FILE even when it is read-only</source>
        <translation>配合 --pdf：即使 FILE 是只读的也将其替换</translation>
    </message>
    <message>
        <source>replace FILE even when it is read-only</source>
        <translation>即使 FILE 是只读的也将其替换</translation>
    </message>
    <message>
        <source>Give --force to replace it.</source>
        <translation>加上 --force 即可将其替换。</translation>
    </message>
    <message>
        <source>option &apos;--on&apos; needs &apos;--built&apos;</source>
        <translation>选项 &apos;--on&apos; 须与 &apos;--built&apos; 一同指定</translation>
    </message>
</context>
</TS>
