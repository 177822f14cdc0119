<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>eh::AboutBox</name>
    <message>
        <source>Eight House Feng Shui or Eight Mansions Feng Shui helps determine your compatibility with your home. It analyzes your favorable and unfavorable directions that are specific to your development and prosperity in life.</source>
        <translation>Eight House Feng Shui (Acht-Häuser- oder Acht-Paläste-Feng-Shui) zeigt, wie gut Ihr Zuhause zu Ihnen passt. Es ermittelt Ihre günstigen und ungünstigen Richtungen für Ihre Entwicklung und Ihren Wohlstand im Leben.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Erhalten Sie diese Software ganz unter Ihrer Marke für Ihre Website.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Hier klicken für Details</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
</context>
<context>
    <name>eh::Aspect</name>
    <message>
        <source>Sheng Chi</source>
        <translation>Sheng Chi</translation>
    </message>
    <message>
        <source>Your Success (Sheng Chi) Direction</source>
        <translation>Ihre Erfolgsrichtung (Sheng Chi)</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Tien Yi</source>
        <translation>Tien Yi</translation>
    </message>
    <message>
        <source>Your Health (Tien Yi) Direction</source>
        <translation>Ihre Gesundheitsrichtung (Tien Yi)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Nien Yin</source>
        <translation>Nien Yin</translation>
    </message>
    <message>
        <source>Your Romance (Nien Yin) Direction</source>
        <translation>Ihre Richtung der Liebe (Nien Yin)</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Beziehungen</translation>
    </message>
    <message>
        <source>Fu Wei</source>
        <translation>Fu Wei</translation>
    </message>
    <message>
        <source>Your Personal Development (Fu Wei) Direction</source>
        <translation>Ihre Richtung der Entfaltung (Fu Wei)</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Ho Hai</source>
        <translation>Ho Hai</translation>
    </message>
    <message>
        <source>Your Mishaps (Ho Hai) Direction</source>
        <translation>Ihre Richtung der Missgeschicke (Ho Hai)</translation>
    </message>
    <message>
        <source>Wu Gwei</source>
        <translation>Wu Gwei</translation>
    </message>
    <message>
        <source>Your Five Ghosts or Illness (Wu Gwei) Direction</source>
        <translation>Ihre Richtung der fünf Geister (Wu Gwei)</translation>
    </message>
    <message>
        <source>Liu Sha</source>
        <translation>Liu Sha</translation>
    </message>
    <message>
        <source>Your Six Killings or Obstacle (Liu Sha) Direction</source>
        <translation>Ihre Richtung der Hindernisse (Liu Sha)</translation>
    </message>
    <message>
        <source>Chueh Ming</source>
        <translation>Chueh Ming</translation>
    </message>
    <message>
        <source>Your Worst or Total Loss (Chueh Ming) Direction</source>
        <translation>Ihre Richtung des Totalverlusts (Chueh Ming)</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>Personal Development</source>
        <translation>Persönliche Entwicklung</translation>
    </message>
    <message>
        <source>Mishaps</source>
        <translation>Missgeschicke</translation>
    </message>
    <message>
        <source>Five Ghosts or Illness</source>
        <translation>Fünf Geister oder Krankheit</translation>
    </message>
    <message>
        <source>Six Killings or Obstacle</source>
        <translation>Sechs Übel oder Hindernisse</translation>
    </message>
    <message>
        <source>Worst or Total Loss</source>
        <translation>Schlimmste Richtung oder Totalverlust</translation>
    </message>
</context>
<context>
    <name>eh::ChartType</name>
    <message>
        <source>Prosperous sitting and facing</source>
        <translation>Günstig sitzend und blickend</translation>
    </message>
    <message>
        <source>The period&apos;s mountain star sits at the back and its water star at the front, each where it belongs: the house favours health and relationships as well as wealth.</source>
        <translation>Der Bergstern der Periode sitzt hinten und ihr Wasserstern vorn, jeder an seinem Platz: Das Haus fördert Gesundheit und Beziehungen ebenso wie den Wohlstand.</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>The period&apos;s mountain star has gone to the front and its water star to the back: the house is said to harm health and wealth unless the front has high ground and the back has water or open space.</source>
        <translation>Der Bergstern der Periode ist nach vorn gegangen und ihr Wasserstern nach hinten: Das Haus soll Gesundheit und Wohlstand schaden, außer vorn ist das Gelände hoch und hinten gibt es Wasser oder freie Fläche.</translation>
    </message>
    <message>
        <source>Double facing</source>
        <translation>Doppelt vorn</translation>
    </message>
    <message>
        <source>Both of the period&apos;s stars meet at the front: good for wealth when the front is open or has water; health and relationships need a raised feature there as well.</source>
        <translation>Beide Sterne der Periode treffen sich vorn: gut für den Wohlstand, wenn vorn offen ist oder Wasser hat; Gesundheit und Beziehungen brauchen dort auch eine Erhebung.</translation>
    </message>
    <message>
        <source>Double sitting</source>
        <translation>Doppelt hinten</translation>
    </message>
    <message>
        <source>Both of the period&apos;s stars meet at the back: good for health and relationships when the back is high and solid; wealth needs water or open space behind the house.</source>
        <translation>Beide Sterne der Periode treffen sich hinten: gut für Gesundheit und Beziehungen, wenn hinten hoch und fest ist; der Wohlstand braucht Wasser oder freie Fläche hinter dem Haus.</translation>
    </message>
</context>
<context>
    <name>eh::Colour</name>
    <message>
        <source>Off White</source>
        <translation>Cremeweiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
</context>
<context>
    <name>eh::Direction</name>
    <message>
        <source>North West</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>North-West</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>North-East</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <source>South-West</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>Südost</translation>
    </message>
    <message>
        <source>South-East</source>
        <translation>Südost</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>C</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>eh::Element</name>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
</context>
<context>
    <name>eh::ElementText</name>
    <message>
        <source>You will flow like water. You have a flexible and adjusting nature. You may seem stable but in reality you are restless. You will make a good leader, as you are confident and clear about your decisions. You have a magnetic personality.</source>
        <translation>Sie fließen wie Wasser. Sie sind anpassungsfähig und beweglich. Sie mögen beständig wirken, sind in Wahrheit aber rastlos. Sie geben eine gute Führungskraft ab, denn Sie sind selbstsicher und treffen klare Entscheidungen. Sie haben eine anziehende Persönlichkeit.</translation>
    </message>
    <message>
        <source>Element Water is compatible with elements Tree and Metal.</source>
        <translation>Das Element Wasser verträgt sich mit den Elementen Holz und Metall.</translation>
    </message>
    <message>
        <source>Element Water is not compatible with elements Fire and Soil</source>
        <translation>Das Element Wasser verträgt sich nicht mit den Elementen Feuer und Erde</translation>
    </message>
    <message>
        <source>You are grounded and have strong roots that spread throughout the soil. You are very loyal and dependable. At the same time you can be stubborn and stick to your decisions. You can be the best friend or the worst enemy.</source>
        <translation>Sie sind geerdet und haben starke Wurzeln, die sich weit im Boden ausbreiten. Sie sind sehr treu und verlässlich. Zugleich können Sie stur sein und an Ihren Entscheidungen festhalten. Sie können der beste Freund oder der schlimmste Feind sein.</translation>
    </message>
    <message>
        <source>Element Earth is compatible with elements Fire and Metal.</source>
        <translation>Das Element Erde verträgt sich mit den Elementen Feuer und Metall.</translation>
    </message>
    <message>
        <source>Element Earth is not compatible with elements Wood and Water.</source>
        <translation>Das Element Erde verträgt sich nicht mit den Elementen Holz und Wasser.</translation>
    </message>
    <message>
        <source>You are a deep thinker and believe in discovering things for yourself. You are disciplined and methodical by nature. You believe more in quality than quantity.</source>
        <translation>Sie denken tief nach und entdecken die Dinge gern selbst. Sie sind von Natur aus diszipliniert und methodisch. Qualität ist Ihnen wichtiger als Quantität.</translation>
    </message>
    <message>
        <source>Element Metal is compatible with elements Water and Soil.</source>
        <translation>Das Element Metall verträgt sich mit den Elementen Wasser und Erde.</translation>
    </message>
    <message>
        <source>Element Metal is not compatible with elements Fire and Wood.    </source>
        <translation>Das Element Metall verträgt sich nicht mit den Elementen Feuer und Holz.</translation>
    </message>
    <message>
        <source>You are committed to your work and always fulfill your commitments. You are always young at heart and aim to reach the top and spread out.</source>
        <translation>Sie gehen in Ihrer Arbeit auf und halten stets Ihre Zusagen. Sie bleiben im Herzen jung und streben nach oben und in die Weite.</translation>
    </message>
    <message>
        <source>Element Wood is compatible with elements Water and Fire.</source>
        <translation>Das Element Holz verträgt sich mit den Elementen Wasser und Feuer.</translation>
    </message>
    <message>
        <source>Element Wood is not compatible with elements Metal and Soil.</source>
        <translation>Das Element Holz verträgt sich nicht mit den Elementen Metall und Erde.</translation>
    </message>
    <message>
        <source>You have a lot of passion and fire burning inside you. You have an attractive personality and are always enthusiastic about doing things. You need to be surrounded by people and hate loneliness.</source>
        <translation>In Ihnen brennen viel Leidenschaft und Feuer. Sie haben eine anziehende Persönlichkeit und gehen alles mit Begeisterung an. Sie brauchen Menschen um sich und hassen die Einsamkeit.</translation>
    </message>
    <message>
        <source>Element Fire is compatible with elements Wood and Soil.</source>
        <translation>Das Element Feuer verträgt sich mit den Elementen Holz und Erde.</translation>
    </message>
    <message>
        <source>Element Fire is not compatible with elements Water and Metal.</source>
        <translation>Das Element Feuer verträgt sich nicht mit den Elementen Wasser und Metall.</translation>
    </message>
</context>
<context>
    <name>eh::ExitWindow</name>
    <message>
        <source>Thank you for using this free program! Please visit our discussion forum regularly and take part: it helps us keep programs like this one up to date and make new ones.</source>
        <translation>Danke, dass Sie dieses kostenlose Programm nutzen! Besuchen Sie regelmäßig unser Diskussionsforum und machen Sie mit: So helfen Sie uns, Programme wie dieses aktuell zu halten und neue zu schaffen.</translation>
    </message>
    <message>
        <source>Enjoyed your reading? Drop in at our discussion forum often and join the talk. An active forum is what lets us look after free programs like this and build new ones.</source>
        <translation>Hat Ihnen Ihre Deutung gefallen? Schauen Sie oft in unserem Diskussionsforum vorbei und reden Sie mit. Ein lebendiges Forum erlaubt uns, kostenlose Programme wie dieses zu pflegen und neue zu bauen.</translation>
    </message>
    <message>
        <source>Free software lives on its users. Come to our discussion forum regularly, ask and answer questions, and you help us keep this program going and create more like it.</source>
        <translation>Kostenlose Software lebt von ihren Nutzern. Kommen Sie regelmäßig in unser Diskussionsforum, stellen und beantworten Sie Fragen, und Sie helfen uns, dieses Programm weiterzuführen und weitere zu schaffen.</translation>
    </message>
    <message>
        <source>Help us help you: be a regular at our discussion forum and share what you know. Taking part keeps programs like this one maintained and brings new ones to life.</source>
        <translation>Helfen Sie uns, Ihnen zu helfen: Seien Sie Stammgast in unserem Diskussionsforum und teilen Sie Ihr Wissen. Ihre Teilnahme hält Programme wie dieses am Leben und bringt neue hervor.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Die E-Mail-Adresse darf kein Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Visit our discussion forum at %1</source>
        <translation>Unser Diskussionsforum auf %1 besuchen</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Get Our Other Free Programs</source>
        <translation>Weitere kostenlose Programme</translation>
    </message>
    <message>
        <source>Zephyr makes a whole family of free programs for everyday life: Feng Shui readings, astrology and numerology charts, calendars and handy desktop tools.

Each one is small, easy to use and free to download. Find the one that helps you next in our software catalogue.</source>
        <translation>Zephyr macht eine ganze Familie kostenloser Programme für den Alltag: Feng-Shui-Deutungen, Astrologie- und Numerologie-Horoskope, Kalender und praktische Werkzeuge für den Desktop.

Jedes ist klein, einfach zu bedienen und kostenlos herunterzuladen. Finden Sie in unserem Softwarekatalog das, das Ihnen als Nächstes hilft.</translation>
    </message>
    <message>
        <source>Browse our software catalogue</source>
        <translation>Unseren Softwarekatalog ansehen</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>Leaves the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Opens the referral page with the form&apos;s fields in your web browser</source>
        <translation>Öffnet die Empfehlungsseite mit den Angaben des Formulars im Webbrowser</translation>
    </message>
</context>
<context>
    <name>eh::Grid</name>
    <message>
        <source>light cyan</source>
        <translation>hellcyan</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>hellmagenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
</context>
<context>
    <name>eh::Group</name>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
</context>
<context>
    <name>eh::InputWindow</name>
    <message>
        <source>Click here to visit our Feng Shui discussion forum and share your experiences with other readers</source>
        <translation>Hier klicken, um unser Feng-Shui-Diskussionsforum zu besuchen und Erfahrungen mit anderen Lesern zu teilen</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Gespeicherte Deutung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Eight House Feng Shui or Eight Mansions Feng Shui shows the good and bad directions that are specific to a house and determines your compatibility with such a place of living. This helps you improve your productivity and lead a better quality of life.</source>
        <translation>Feng Shui der acht Häuser zeigt die guten und schlechten Richtungen eines Hauses und wie gut Sie zu diesem Wohnort passen. So steigern Sie Ihre Schaffenskraft und leben besser.</translation>
    </message>
    <message>
        <source>Your Details Please</source>
        <translation>Ihre Angaben bitte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>(Take this reading standing with your back to the facing direction of the house)</source>
        <translation>(Messen Sie mit dem Rücken zur Blickrichtung des Hauses)</translation>
    </message>
    <message>
        <source>&amp;Get My Eight House Feng Shui Reading</source>
        <translation>Meine &amp;Acht-Häuser-Deutung erstellen</translation>
    </message>
    <message>
        <source>Please enter the bearing in degrees, at least 0 and below 360, with at most one decimal, such as 183.5, or the name of one of the 24 mountains, such as Wu</source>
        <translation>Bitte geben Sie die Peilung in Grad ein, mindestens 0 und unter 360, mit höchstens einer Nachkommastelle, etwa 183,5, oder den Namen eines der 24 Berge, etwa Wu</translation>
    </message>
    <message>
        <source>Please enter the year the house was completed as four digits, such as 2024</source>
        <translation>Bitte geben Sie das Baujahr des Hauses vierstellig ein, etwa 2024</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Compass range of the house</source>
        <translation>Kompassbereich des Hauses</translation>
    </message>
    <message>
        <source>Compass range of the house: take this reading standing with your back to the facing direction of the house</source>
        <translation>Kompassbereich des Hauses: Messen Sie mit dem Rücken zur Blickrichtung des Hauses</translation>
    </message>
    <message>
        <source>Bearing in degrees</source>
        <translation>Peilung in Grad</translation>
    </message>
    <message>
        <source>Year the house was completed</source>
        <translation>Baujahr des Hauses</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>&amp;Geburtsdatum</translation>
    </message>
    <message>
        <source>Se&amp;x</source>
        <translation>Ges&amp;chlecht</translation>
    </message>
    <message>
        <source>Enter the &amp;Compass Range of the House</source>
        <translation>&amp;Kompassbereich des Hauses eingeben</translation>
    </message>
    <message>
        <source>o&amp;r °</source>
        <translation>ode&amp;r °</translation>
    </message>
    <message>
        <source>The bearing of the facing direction in degrees, such as 183.5, or the facing mountain&apos;s name, such as Wu</source>
        <translation>Die Peilung der Blickrichtung in Grad, etwa 183,5, oder der Name des Bergs der Blickrichtung, etwa Wu</translation>
    </message>
    <message>
        <source>Co&amp;mpleted (year)</source>
        <translation>Bau&amp;jahr</translation>
    </message>
    <message>
        <source>The year the house was completed, 1864 to 2043, for its Flying Stars chart; needs the bearing</source>
        <translation>Das Baujahr des Hauses, 1864 bis 2043, für seine Karte der Fliegenden Sterne; braucht die Peilung</translation>
    </message>
</context>
<context>
    <name>eh::Month</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>eh::Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>Versehen Sie diese Software mit der Marke Ihrer Website. Steigern Sie Treue und Besucherzahlen. Setzen Sie den Namen und Link Ihrer Website hierher. Siehe „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Erhalten Sie diese Software ganz unter Ihrer Marke für Ihre Website. Hier klicken für mehr Informationen.</translation>
    </message>
</context>
<context>
    <name>eh::PrintedReading</name>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Counted year:</source>
        <translation>Gezähltes Jahr:</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Kua number</source>
        <translation>Kua-Zahl</translation>
    </message>
    <message>
        <source>Trigram</source>
        <translation>Trigramm</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>You are a person of the</source>
        <translation>Sie gehören zur</translation>
    </message>
    <message>
        <source>%1 Group</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Colours of the grid</source>
        <translation>Farben der Karte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>Karte der guten Richtungen</translation>
    </message>
    <message>
        <source>Your House Trigram is:</source>
        <translation>Ihr Haustrigramm:</translation>
    </message>
    <message>
        <source>Your Trigram is:</source>
        <translation>Ihr Trigramm:</translation>
    </message>
    <message>
        <source>Compass Reading</source>
        <translation>Kompassbereich</translation>
    </message>
    <message>
        <source>Facing Direction</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Sitting Direction</source>
        <translation>Sitzrichtung</translation>
    </message>
    <message>
        <source>House Trigram Compatibility</source>
        <translation>Verträglichkeit mit dem Haus</translation>
    </message>
    <message>
        <source>Eight House Feng Shui reading for %1</source>
        <translation>Acht-Häuser-Feng-Shui-Deutung für %1</translation>
    </message>
    <message>
        <source>%1 facing</source>
        <translation>%1 vorn</translation>
    </message>
    <message>
        <source>%1 sitting</source>
        <translation>%1 hinten</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Blickrichtung:</translation>
    </message>
    <message>
        <source>Sitting:</source>
        <translation>Sitzrichtung:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>%1 (%2 to %3), completed %4</source>
        <translation>%1 (%2 bis %3), Baujahr %4</translation>
    </message>
    <message>
        <source>Chart type:</source>
        <translation>Kartentyp:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>%1 from Lichun, %2: centre star %3</source>
        <translation>%1 ab Lichun, %2: Zentralstern %3</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>%1 to %2: centre star %3</source>
        <translation>%1 bis %2: Zentralstern %3</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them; Y this year&apos;s star, M this month&apos;s. The stars: %1.</source>
        <translation>In jedem Palast: der Bergstern (Sitzseite) oben links, der Wasserstern (Blickseite) oben rechts, der Periodenstern darunter; J der Stern des Jahres, M der des Monats. Die Sterne: %1.</translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation>Peilung</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <extracomment>The printed reading&apos;s typefaces, first choice first, separated by commas: DejaVu Sans, then for Chinese faces of the script (Simplified or Traditional).</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
</context>
<context>
    <name>eh::Program</name>
    <message>
        <source>The reading was not printed.
</source>
        <translation>Die Deutung wurde nicht gedruckt.
</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not exported.
</source>
        <translation>Die Deutung wurde nicht exportiert.
</translation>
    </message>
    <message>
        <source>Eight House Feng Shui Reading (*.eih);;All Files (*)</source>
        <translation>Acht-Häuser-Feng-Shui-Deutung (*.eih);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The reading was not saved.
</source>
        <translation>Die Deutung wurde nicht gespeichert.
</translation>
    </message>
    <message>
        <source>Some letters of the name cannot be kept in a reading file. The name will be saved as:

%1

Save the reading anyway?</source>
        <translation>Einige Zeichen des Namens können in einer Deutungsdatei nicht gespeichert werden. Der Name wird so gespeichert:

%1

Die Deutung trotzdem speichern?</translation>
    </message>
    <message>
        <source>Feng Shui Eight House</source>
        <translation>Feng Shui Acht Häuser</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Quelldatei auswählen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists. It has been removed from the list of recent files.</source>
        <translation>Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>The new rules apply to the next reading. The reading shown keeps the rules it was made under.</source>
        <translation>Die neuen Regeln gelten ab der nächsten Deutung. Die angezeigte Deutung behält die Regeln, nach denen sie erstellt wurde.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only. Replace it anyway?</source>
        <translation>Die Datei „%1“ ist schreibgeschützt. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>eh::Rating</name>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>AUSGEZEICHNET</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>VERY GOOD</source>
        <translation>SEHR GUT</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>GUT</translation>
    </message>
    <message>
        <source>Unsatisfactory</source>
        <translation>Unbefriedigend</translation>
    </message>
    <message>
        <source>UNSATISFACTORY</source>
        <translation>UNBEFRIEDIGEND</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>BAD</source>
        <translation>SCHLECHT</translation>
    </message>
    <message>
        <source>Disastrous</source>
        <translation>Verheerend</translation>
    </message>
    <message>
        <source>DISASTROUS</source>
        <translation>VERHEEREND</translation>
    </message>
</context>
<context>
    <name>eh::ReadingFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Bitte prüfen Sie die Datei.</translation>
    </message>
    <message>
        <source>The file name does not end in &quot;eih&quot; (in small letters).</source>
        <translation>Der Dateiname endet nicht auf „eih“ (in Kleinbuchstaben).</translation>
    </message>
    <message>
        <source>The file could not be opened: it is not a regular file.</source>
        <translation>Die Datei konnte nicht geöffnet werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is too large to be a saved reading.</source>
        <translation>Die Datei ist zu groß für eine gespeicherte Deutung.</translation>
    </message>
    <message>
        <source>The name is too long for a reading file: it has %1 letters, and a reading file holds at most %2.</source>
        <translation>Der Name ist zu lang für eine Deutungsdatei: Er hat %1 Zeichen, eine Deutungsdatei fasst höchstens %2.</translation>
    </message>
    <message>
        <source>The file has only %1 of its %2 lines.</source>
        <translation>Die Datei hat nur %1 ihrer %2 Zeilen.</translation>
    </message>
    <message>
        <source>Line %1 is not a valid sex.</source>
        <translation>Zeile %1 ist kein gültiges Geschlecht.</translation>
    </message>
    <message>
        <source>Line %1 is not a valid month.</source>
        <translation>Zeile %1 ist kein gültiger Monat.</translation>
    </message>
    <message>
        <source>Line %1 is not a valid day.</source>
        <translation>Zeile %1 ist kein gültiger Tag.</translation>
    </message>
    <message>
        <source>Line %1 is not a valid year.</source>
        <translation>Zeile %1 ist kein gültiges Jahr.</translation>
    </message>
    <message>
        <source>Line %1 is not a valid compass index.</source>
        <translation>Zeile %1 ist kein gültiger Kompassindex.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Line %1 gives %2 a second time.</source>
        <translation>Zeile %1 gibt %2 ein zweites Mal an.</translation>
    </message>
    <message>
        <source>Line %1 has an invalid value for %2.</source>
        <translation>Zeile %1 hat einen ungültigen Wert für %2.</translation>
    </message>
    <message>
        <source>Line %1 needs the line %2, which the file does not have.</source>
        <translation>Zeile %1 verlangt die Zeile %2, die in der Datei fehlt.</translation>
    </message>
    <message>
        <source>Line %1 calls for more lines than the file has, or lines that this version does not know.</source>
        <translation>Zeile %1 verlangt weitere Zeilen, die in der Datei fehlen oder die diese Version nicht kennt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only and was left as it is.</source>
        <translation>„%1“ ist schreibgeschützt und wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>eh::Report</name>
    <message>
        <source>Kua number:</source>
        <translation>Kua-Zahl:</translation>
    </message>
    <message>
        <source>Trigram:</source>
        <translation>Trigramm:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>House trigram:</source>
        <translation>Haustrigramm:</translation>
    </message>
    <message>
        <source>Compass reading:</source>
        <translation>Kompassbereich:</translation>
    </message>
    <message>
        <source>Bearing:</source>
        <translation>Peilung:</translation>
    </message>
    <message>
        <source>Mountain:</source>
        <translation>Berg:</translation>
    </message>
    <message>
        <source>Facing direction:</source>
        <translation>Blickrichtung:</translation>
    </message>
    <message>
        <source>Sitting direction:</source>
        <translation>Sitzrichtung:</translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation>Verträglichkeit:</translation>
    </message>
    <message>
        <source>Your trigram:</source>
        <translation>Ihr Trigramm:</translation>
    </message>
</context>
<context>
    <name>eh::Request</name>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein !</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8 text</source>
        <translation>Der Name ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>The compass index must be 0 to 7</source>
        <translation>Der Kompassindex muss zwischen 0 und 7 liegen</translation>
    </message>
    <message>
        <source>The bearing must be at least 0 and below 360 degrees</source>
        <translation>Die Peilung muss mindestens 0 und unter 360 Grad sein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Specify Your Sex</source>
        <translation>Bitte geben Sie Ihr Geschlecht an</translation>
    </message>
    <message>
        <source>The year the house was completed must lie between %1 and %2 (periods 1 to 9).</source>
        <translation>Das Baujahr des Hauses muss zwischen %1 und %2 liegen (Perioden 1 bis 9).</translation>
    </message>
    <message>
        <source>The year of birth must be from %1 to %2</source>
        <translation>Das Geburtsjahr muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>The bearing %1° lies outside the compass range %2</source>
        <translation>Die Peilung %1° liegt außerhalb des Kompassbereichs %2</translation>
    </message>
    <message>
        <source>The Flying Stars chart of the year the house was completed needs the mountain it faces: please enter the bearing in degrees as well, such as 183.5</source>
        <translation>Die Karte der Fliegenden Sterne zum Baujahr braucht den Berg, zu dem das Haus blickt: Bitte geben Sie auch die Peilung in Grad ein, etwa 183.5</translation>
    </message>
    <message>
        <source>No date of birth was given</source>
        <translation>Es wurde kein Geburtsdatum angegeben</translation>
    </message>
    <message>
        <source>The year the house was completed is not four digits</source>
        <translation>Das Baujahr des Hauses besteht nicht aus vier Ziffern</translation>
    </message>
    <message>
        <source>The birth date &quot;%1&quot; is not written YYYY-MM-DD</source>
        <translation>Das Geburtsdatum „%1“ ist nicht als JJJJ-MM-TT geschrieben</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is not a compass index 0 to 7; for a bearing in degrees write %2</source>
        <translation>Die Blickrichtung „%1“ ist kein Kompassindex von 0 bis 7; für eine Peilung in Grad schreiben Sie %2</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is out of range: a compass index is 0 to 7, a bearing at least 0 and below 360 degrees</source>
        <translation>Die Blickrichtung „%1“ liegt außerhalb des Bereichs: Ein Kompassindex ist 0 bis 7, eine Peilung mindestens 0 und unter 360 Grad</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is not a compass index 0 to 7, a compass range (%2) or a bearing in degrees such as 183.5</source>
        <translation>Die Blickrichtung „%1“ ist weder ein Kompassindex von 0 bis 7 noch ein Kompassbereich (%2) noch eine Peilung in Grad wie 183.5</translation>
    </message>
    <message>
        <source>The facing &quot;%1&quot; is neither a bearing in degrees such as 183.5 nor one of the 24 mountains (%2)</source>
        <translation>Die Blickrichtung „%1“ ist weder eine Peilung in Grad wie 183.5 noch einer der 24 Berge (%2)</translation>
    </message>
    <message>
        <source>Flying Stars need the mountain the house faces, and the facing &quot;%1&quot; is a compass index or range, which spans three mountains: give a bearing in degrees such as 183.5 or the mountain&apos;s name (%2)</source>
        <translation>Die Fliegenden Sterne brauchen den Berg, zu dem das Haus blickt, doch die Blickrichtung „%1“ ist ein Kompassindex oder -bereich, der drei Berge umfasst: Geben Sie eine Peilung in Grad wie 183.5 oder den Namen des Bergs an (%2)</translation>
    </message>
    <message>
        <source>Please Specify Your Sex: &quot;%1&quot; is neither male nor female</source>
        <translation>Bitte geben Sie Ihr Geschlecht an: „%1“ ist weder male noch female</translation>
    </message>
    <message>
        <source>The year &quot;%1&quot; is not a year such as 2024</source>
        <translation>Das Jahr „%1“ ist kein Jahr wie 2024</translation>
    </message>
</context>
<context>
    <name>eh::ResultPage</name>
    <message>
        <source>Personal Trigram</source>
        <translation>Ihr Trigramm</translation>
    </message>
    <message>
        <source>Personal Directions</source>
        <translation>Ihre Richtungen</translation>
    </message>
    <message>
        <source>Eight House Compatibility</source>
        <translation>Acht-Häuser-Verträglichkeit</translation>
    </message>
    <message>
        <source>Eight House Direction Map</source>
        <translation>Acht-Häuser-Karte</translation>
    </message>
    <message>
        <source>Facing Direction</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Sitting Direction</source>
        <translation>Sitzrichtung</translation>
    </message>
    <message>
        <source>Flying Stars</source>
        <translation>Fliegende Sterne</translation>
    </message>
</context>
<context>
    <name>eh::ResultWindow</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zuletzt ge&amp;öffnet</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
    <message>
        <source>Bearing %1°, mountain %2.</source>
        <translation>Peilung %1°, Berg %2.</translation>
    </message>
    <message>
        <source>Visit our Feng Shui discussion forum: share your reading and ask questions</source>
        <translation>Besuchen Sie unser Feng-Shui-Forum: Teilen Sie Ihre Deutung und stellen Sie Fragen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps one attain prosperity and everlasting success. It is calculated on basis of your birth and gender details.</source>
        <translation>Die Kua- oder Gua-Zahl nach der Acht-Paläste-Schule des Feng Shui hilft, Wohlstand und dauerhaften Erfolg zu erlangen. Sie wird aus Ihren Geburts- und Geschlechtsangaben berechnet.</translation>
    </message>
    <message>
        <source>Your Kua Number is: </source>
        <translation>Ihre Kua-Zahl: </translation>
    </message>
    <message>
        <source>Your Color Is:</source>
        <translation>Ihre Farbe:</translation>
    </message>
    <message>
        <source>Your Trigram is: </source>
        <translation>Ihr Trigramm: </translation>
    </message>
    <message>
        <source>Your Element is: </source>
        <translation>Ihr Element: </translation>
    </message>
    <message>
        <source>Your are a</source>
        <translation>Sie gehören zur</translation>
    </message>
    <message>
        <source>Group Person</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>The first four Auspicious Directions are good for prosperity and should be used while you work, sit or sleep. The last four Inauspicious Directions should be avoided while you work, sit or sleep as it may create problems in your life and may be used as storerooms, and bathrooms.</source>
        <translation>Die ersten vier günstigen Richtungen fördern den Wohlstand: Nutzen Sie sie beim Arbeiten, Sitzen und Schlafen. Die letzten vier ungünstigen Richtungen meiden Sie dabei besser, da sie Probleme bringen können; sie eignen sich für Abstellräume und Bäder.</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>Karte der guten Richtungen</translation>
    </message>
    <message>
        <source>Your House Trigram is:</source>
        <translation>Ihr Haustrigramm:</translation>
    </message>
    <message>
        <source>Compass Reading</source>
        <translation>Kompassbereich</translation>
    </message>
    <message>
        <source>Facing Direction</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Sitting Direction</source>
        <translation>Sitzrichtung</translation>
    </message>
    <message>
        <source>House Trigram Compatibility</source>
        <translation>Verträglichkeit mit dem Haus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>Als PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Se&amp;ttings…</source>
        <translation>Einste&amp;llungen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Besuchen Sie uns online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Aktualisierung suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Über die Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>S&amp;penden</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Verträglichkeit</translation>
    </message>
    <message>
        <source>Flying Stars</source>
        <translation>Fliegende Sterne</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>A direction grid&apos;s cell: direction, what it brings, the aspect&apos;s name.</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>Saves the reading to a file</source>
        <translation>Speichert die Deutung in einer Datei</translation>
    </message>
    <message>
        <source>Back to the input window for a new reading</source>
        <translation>Zurück zum Eingabefenster für eine neue Deutung</translation>
    </message>
    <message>
        <source>Leaves the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>The reading is for</source>
        <translation>Die Deutung ist für</translation>
    </message>
    <message>
        <source>Your Kua number</source>
        <translation>Ihre Kua-Zahl</translation>
    </message>
    <message>
        <source>Your trigram</source>
        <translation>Ihr Trigramm</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>Ihre Farbe</translation>
    </message>
    <message>
        <source>Your element</source>
        <translation>Ihr Element</translation>
    </message>
    <message>
        <source>Your group</source>
        <translation>Ihre Gruppe</translation>
    </message>
    <message>
        <source>What your element says about you</source>
        <translation>Was Ihr Element über Sie sagt</translation>
    </message>
    <message>
        <source>The house&apos;s %1 (%2) direction</source>
        <translation>Die Richtung %1 (%2) des Hauses</translation>
    </message>
    <message>
        <source>Your house trigram</source>
        <translation>Ihr Haustrigramm</translation>
    </message>
    <message>
        <source>Compass reading</source>
        <translation>Kompassbereich</translation>
    </message>
    <message>
        <source>Facing direction</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Sitting direction</source>
        <translation>Sitzrichtung</translation>
    </message>
    <message>
        <source>House trigram compatibility</source>
        <translation>Verträglichkeit mit dem Haus</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Trigram</source>
        <translation>Trigramm</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>House trigram</source>
        <translation>Haustrigramm</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>House trigram %1</source>
        <translation>Haustrigramm %1</translation>
    </message>
</context>
<context>
    <name>eh::Salutation</name>
    <message>
        <source>Mr. %1</source>
        <translation>Herr %1</translation>
    </message>
    <message>
        <source>Ms. %1</source>
        <translation>Frau %1</translation>
    </message>
</context>
<context>
    <name>eh::Schools</name>
    <message>
        <source>The bearing %1° lies within 3° of the edge of its compass range: the house could face the neighbouring range %2 (%3).</source>
        <translation>Die Peilung %1° liegt weniger als 3° vom Rand ihres Kompassbereichs: Das Haus könnte auch zum Nachbarbereich %2 (%3) blicken.</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts on 1 March</source>
        <translation>Gezähltes Jahr %1: Das Jahr %2 beginnt am 1. März</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts at Lichun, %3</source>
        <translation>Gezähltes Jahr %1: Das Jahr %2 beginnt mit Lichun am %3</translation>
    </message>
    <message>
        <source>Counted year %1: the year %2 starts at the lunar new year, %3</source>
        <translation>Gezähltes Jahr %1: Das Jahr %2 beginnt mit dem Mondneujahr am %3</translation>
    </message>
    <message>
        <source>Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8&apos;s)</source>
        <translation>Kua 5 nach Geschlecht: Männer erhalten die Zeile von Kun, Frauen die von Gen (Kua 8)</translation>
    </message>
    <message>
        <source>Kua 5: both sexes take the Kun row (Kua 2&apos;s)</source>
        <translation>Kua 5: Beide Geschlechter erhalten die Zeile von Kun (Kua 2)</translation>
    </message>
</context>
<context>
    <name>eh::SchoolsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>When the year starts</source>
        <translation>Wann das Jahr beginnt</translation>
    </message>
    <message>
        <source>1 March</source>
        <translation>1. März</translation>
    </message>
    <message>
        <source>Births in January and February count for the year before.</source>
        <translation>Geburten im Januar und Februar zählen zum Vorjahr.</translation>
    </message>
    <message>
        <source>Lichun</source>
        <translation>Lichun</translation>
    </message>
    <message>
        <source>The year starts on the day of Lichun, when the sun reaches 315 degrees (3, 4 or 5 February, China Standard Time).</source>
        <translation>Das Jahr beginnt am Tag von Lichun, wenn die Sonne 315 Grad erreicht (3., 4. oder 5. Februar, chinesische Normalzeit).</translation>
    </message>
    <message>
        <source>Lunar new year</source>
        <translation>Mondneujahr</translation>
    </message>
    <message>
        <source>The year starts on the first day of the Chinese lunar year, between 21 January and 20 February.</source>
        <translation>Das Jahr beginnt am ersten Tag des chinesischen Mondjahres, zwischen dem 21. Januar und dem 20. Februar.</translation>
    </message>
    <message>
        <source>Kua number 5</source>
        <translation>Kua-Zahl 5</translation>
    </message>
    <message>
        <source>Kun for everyone</source>
        <translation>Kun für alle</translation>
    </message>
    <message>
        <source>Men and women of Kua 5 take the trigram, element, group and directions of Kua 2.</source>
        <translation>Männer und Frauen mit Kua 5 erhalten Trigramm, Element, Gruppe und Richtungen von Kua 2.</translation>
    </message>
    <message>
        <source>By sex</source>
        <translation>Nach Geschlecht</translation>
    </message>
    <message>
        <source>Men of Kua 5 take Kua 2&apos;s row (Kun), women Kua 8&apos;s row (Gen).</source>
        <translation>Männer mit Kua 5 erhalten die Zeile von Kua 2 (Kun), Frauen die von Kua 8 (Gen).</translation>
    </message>
</context>
<context>
    <name>eh::Sex</name>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
</context>
<context>
    <name>eh::Star</name>
    <message>
        <source>Tan Lang</source>
        <translation>Tan Lang</translation>
    </message>
    <message>
        <source>Ju Men</source>
        <translation>Ju Men</translation>
    </message>
    <message>
        <source>Lu Cun</source>
        <translation>Lu Cun</translation>
    </message>
    <message>
        <source>Wen Qu</source>
        <translation>Wen Qu</translation>
    </message>
    <message>
        <source>Lian Zhen</source>
        <translation>Lian Zhen</translation>
    </message>
    <message>
        <source>Wu Qu</source>
        <translation>Wu Qu</translation>
    </message>
    <message>
        <source>Po Jun</source>
        <translation>Po Jun</translation>
    </message>
    <message>
        <source>Zuo Fu</source>
        <translation>Zuo Fu</translation>
    </message>
    <message>
        <source>You Bi</source>
        <translation>You Bi</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>eh::StarColour</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
</context>
<context>
    <name>eh::StarPalace</name>
    <message>
        <source>%1 facing</source>
        <translation>%1 vorn</translation>
    </message>
    <message>
        <source>%1 sitting</source>
        <translation>%1 hinten</translation>
    </message>
    <message>
        <source>%1: mountain star %2, water star %3, period star %4, this year %5, this month %6</source>
        <translation>%1: Bergstern %2, Wasserstern %3, Periodenstern %4, dieses Jahr %5, dieser Monat %6</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>%1: mountain star %2, water star %3, period star %4</source>
        <translation>%1: Bergstern %2, Wasserstern %3, Periodenstern %4</translation>
    </message>
</context>
<context>
    <name>eh::StarsCommand</name>
    <message>
        <source>The period &quot;%1&quot; is not a period 1 to 9</source>
        <translation>Die Periode „%1“ ist keine Periode von 1 bis 9</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; is not written YYYY-MM-DD</source>
        <translation>Das Datum „%1“ ist nicht als JJJJ-MM-TT geschrieben</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; is not a date from %2 to %3</source>
        <translation>Das Datum „%1“ liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>The system date, %1, lies outside the years %2 to %3 that the stars are computed for; give the date with --on YYYY-MM-DD</source>
        <translation>Das Systemdatum %1 liegt außerhalb der Jahre %2 bis %3, für die die Sterne berechnet werden; geben Sie das Datum mit --on JJJJ-MM-TT an</translation>
    </message>
</context>
<context>
    <name>eh::StarsPage</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Stars of the year and month of:</source>
        <translation>Sterne des Jahres und Monats vom:</translation>
    </message>
    <message>
        <source>Date of the year&apos;s and the month&apos;s stars</source>
        <translation>Datum der Jahres- und Monatssterne</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them; Y this year&apos;s star, M this month&apos;s.</source>
        <translation>In jedem Palast: der Bergstern (Sitzseite) oben links, der Wasserstern (Blickseite) oben rechts, der Periodenstern darunter; J der Stern des Jahres, M der des Monats.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Facing: %1</source>
        <translation>Blickrichtung: %1</translation>
    </message>
    <message>
        <source>Sitting: %1</source>
        <translation>Sitzrichtung: %1</translation>
    </message>
    <message>
        <source>Period %1 (%2 to %3), completed %4</source>
        <translation>Periode %1 (%2 bis %3), Baujahr %4</translation>
    </message>
    <message>
        <source>Chart type: %1</source>
        <translation>Kartentyp: %1</translation>
    </message>
    <message>
        <source>Year %1 from Lichun, %2: centre star %3</source>
        <translation>Jahr %1 ab Lichun, %2: Zentralstern %3</translation>
    </message>
    <message>
        <source>Month %1 to %2: centre star %3</source>
        <translation>Monat %1 bis %2: Zentralstern %3</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>date format of the stars&apos; date, as QDate::toString takes it</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>This computer&apos;s date, %1, lies outside the years %2 to %3 for which the year&apos;s and the month&apos;s stars are computed: choose a date above.</source>
        <translation>Das Datum dieses Computers, %1, liegt außerhalb der Jahre %2 bis %3, für die die Sterne des Jahres und des Monats berechnet werden: Wählen Sie oben ein Datum.</translation>
    </message>
</context>
<context>
    <name>eh::StarsReport</name>
    <message>
        <source>facing</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>sitting</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>Flying Stars</source>
        <translation>Fliegende Sterne</translation>
    </message>
    <message>
        <source>%1, bearing %2°</source>
        <translation>%1, Peilung %2°</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sitzrichtung</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1, completed %2</source>
        <translation>%1, Baujahr %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>%1 from Lichun, %2: centre star %3</source>
        <translation>%1 ab Lichun, %2: Zentralstern %3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>%1 to %2: centre star %3</source>
        <translation>%1 bis %2: Zentralstern %3</translation>
    </message>
    <message>
        <source>In each palace: the mountain (sitting) star top left, the water (facing) star top right, the period star below them, then this year&apos;s star (y) and this month&apos;s star (m).</source>
        <translation>In jedem Palast: der Bergstern (Sitzseite) oben links, der Wasserstern (Blickseite) oben rechts, der Periodenstern darunter, dann der Stern des Jahres (y) und der des Monats (m).</translation>
    </message>
    <message>
        <source>The stars: %1.</source>
        <translation>Die Sterne: %1.</translation>
    </message>
</context>
<context>
    <name>eh::StartupOptions</name>
    <message>
        <source>: the personal Kua number, trigram, element and the good and bad directions of a person and a house.</source>
        <translation>: die persönliche Kua-Zahl, das Trigramm, das Element und die guten und schlechten Richtungen einer Person und eines Hauses.</translation>
    </message>
    <message>
        <source>Displays this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Displays the program&apos;s name and version and ends.</source>
        <translation>Zeigt Namen und Version des Programms an und beendet sich.</translation>
    </message>
    <message>
        <source>A saved reading (.eih) to show at start. Should the program already be running, the file is shown there and this start ends.</source>
        <translation>Eine gespeicherte Deutung (.eih), die beim Start gezeigt wird. Läuft das Programm schon, wird die Datei dort gezeigt und dieser Start endet.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Aufruf: %1 [Optionen] [Datei]</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.
</source>
        <translation>Es kann nur eine Deutungsdatei auf einmal geöffnet werden.
</translation>
    </message>
    <message>
        <source>The file name is empty.
</source>
        <translation>Der Dateiname ist leer.
</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but no display was found.</source>
        <translation>%1 braucht eine grafische Arbeitsumgebung, es wurde aber kein Bildschirm gefunden.</translation>
    </message>
</context>
<context>
    <name>eh::TellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
</context>
<context>
    <name>eh::Trigram</name>
    <message>
        <source>Kan</source>
        <translation>Kan</translation>
    </message>
    <message>
        <source>Kun</source>
        <translation>Kun</translation>
    </message>
    <message>
        <source>Chen</source>
        <translation>Chen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Chien</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Tui</source>
        <translation>Tui</translation>
    </message>
    <message>
        <source>Ken</source>
        <translation>Ken</translation>
    </message>
    <message>
        <source>Li</source>
        <translation>Li</translation>
    </message>
</context>
<context>
    <name>eh::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Für diese Software gibt es vielleicht eine Aktualisierung.<byte value="xd"/>Möchten Sie nach einer Aktualisierung suchen?</translation>
    </message>
</context>
<context>
    <name>eh::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>The reading was not written as a PDF.</source>
        <translation>Die Deutung wurde nicht als PDF geschrieben.</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>Die Deutung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>überzähliger Operand „%1“</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>read error on &apos;%1&apos;</source>
        <translation>Lesefehler in „%1“</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>&apos;--json&apos; and &apos;--pdf&apos; cannot be given together</source>
        <translation>&apos;--json&apos; und &apos;--pdf&apos; können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>option &apos;--pdf&apos; needs a file name</source>
        <translation>Die Option &apos;--pdf&apos; braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--color&apos;; valid arguments are &apos;always&apos;, &apos;never&apos; and &apos;auto&apos;</source>
        <translation>ungültiges Argument „%1“ für &apos;--color&apos;; gültig sind &apos;always&apos;, &apos;never&apos; und &apos;auto&apos;</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--year-start&apos;; valid arguments are &apos;march&apos;, &apos;lichun&apos; and &apos;lunar-new-year&apos;</source>
        <translation>ungültiges Argument „%1“ für &apos;--year-start&apos;; gültig sind &apos;march&apos;, &apos;lichun&apos; und &apos;lunar-new-year&apos;</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--kua5&apos;; valid arguments are &apos;kun&apos; and &apos;by-sex&apos;</source>
        <translation>ungültiges Argument „%1“ für &apos;--kua5&apos;; gültig sind &apos;kun&apos; und &apos;by-sex&apos;</translation>
    </message>
    <message>
        <source>missing option &apos;--%1&apos;</source>
        <translation>Die Option &apos;--%1&apos; fehlt</translation>
    </message>
    <message>
        <source>missing file operand</source>
        <translation>Der Dateioperand fehlt</translation>
    </message>
    <message>
        <source>missing option &apos;--output&apos; (-o FILE.eih)</source>
        <translation>Die Option &apos;--output&apos; (-o DATEI.eih) fehlt</translation>
    </message>
    <message>
        <source>Some letters of the name cannot be kept in a reading file; it would be saved as &quot;%1&quot;. Give --lossy to save it anyway.</source>
        <translation>Einige Zeichen des Namens können in einer Deutungsdatei nicht gespeichert werden; er würde als „%1“ gespeichert. Mit --lossy wird trotzdem gespeichert.</translation>
    </message>
    <message>
        <source>warning: the desktop program opens only files whose names end in &quot;eih&quot;</source>
        <translation>Warnung: Das Desktop-Programm öffnet nur Dateien, deren Namen auf „eih“ enden</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Der Befehl fehlt</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>option %1 is ambiguous</source>
        <translation>Die Option %1 ist mehrdeutig</translation>
    </message>
    <message>
        <source>unrecognized option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>the direction the front of the house faces: a compass
index 0 to 7, a compass range as the desktop program
lists it (in index order:%1)
or a bearing in degrees with a decimal point or a degree
sign, such as 183.5, 8.0 or 183°</source>
        <translation>die Richtung, in die die Vorderseite des Hauses blickt:
ein Kompassindex 0 bis 7, ein Kompassbereich, wie ihn
das Desktop-Programm aufführt (in Indexreihenfolge:%1)
oder eine Peilung in Grad mit Dezimalpunkt oder
Gradzeichen, etwa 183.5, 8.0 oder 183°</translation>
    </message>
    <message>
        <source>Give an Eight House Feng Shui reading as the Zephyr Eight House Feng Shui
desktop program does.</source>
        <translation>Gibt eine Acht-Häuser-Feng-Shui-Deutung wie das Desktop-Programm
Zephyr Eight House Feng Shui.</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <translation>Versionsinformation ausgeben und beenden</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 on bad input, 2 on a usage error.</source>
        <translation>Rückgabewert: 0 bei Erfolg, 1 bei fehlerhafter Eingabe, 2 bei einem Aufruffehler.</translation>
    </message>
    <message>
        <source>the person&apos;s name; spaces around it are dropped</source>
        <translation>der Name der Person; Leerzeichen davor und danach entfallen</translation>
    </message>
    <message>
        <source>male or female, in any letter case</source>
        <translation>male oder female, in beliebiger Schreibweise</translation>
    </message>
    <message>
        <source>the date of birth, YYYY-MM-DD, year 1900 to 2050</source>
        <translation>das Geburtsdatum, JJJJ-MM-TT, Jahr 1900 bis 2050</translation>
    </message>
    <message>
        <source>print one JSON object instead of the report</source>
        <translation>ein JSON-Objekt statt der Deutung ausgeben</translation>
    </message>
    <message>
        <source>colour the direction grids: always, never or auto
(the default: only on a terminal, and not when
NO_COLOR is set)</source>
        <translation>die Richtungskarten färben: always, never oder auto
(Vorgabe: nur auf einem Terminal und nicht, wenn
NO_COLOR gesetzt ist)</translation>
    </message>
    <message>
        <source>write the reading as a PDF document (A4, or US Letter
in a US locale) to FILE instead of printing it</source>
        <translation>die Deutung als PDF-Dokument (A4, oder US Letter
in einem US-Gebietsschema) in DATEI schreiben, statt sie auszugeben</translation>
    </message>
    <message>
        <source>when the counted year starts: march (the default:
January and February count for the year before),
lichun (the day the sun reaches 315 degrees, China
Standard Time) or lunar-new-year (the first day of
the Chinese lunar year)</source>
        <translation>wann das gezählte Jahr beginnt: march (Vorgabe:
Januar und Februar zählen zum Vorjahr), lichun (der
Tag, an dem die Sonne 315 Grad erreicht, chinesische
Normalzeit) oder lunar-new-year (der erste Tag des
chinesischen Mondjahres)</translation>
    </message>
    <message>
        <source>the row Kua 5 takes: kun (the default, both sexes)
or by-sex (men Kun, women Gen)</source>
        <translation>die Zeile für Kua 5: kun (Vorgabe, beide Geschlechter)
oder by-sex (Männer Kun, Frauen Gen)</translation>
    </message>
    <message>
        <source>print the reading for a person and a house</source>
        <translation>die Deutung für eine Person und ein Haus ausgeben</translation>
    </message>
    <message>
        <source>print a reading saved by the desktop program or by &apos;save&apos;</source>
        <translation>eine vom Desktop-Programm oder von &apos;save&apos; gespeicherte Deutung ausgeben</translation>
    </message>
    <message>
        <source>save a reading that the desktop program can open</source>
        <translation>eine Deutung speichern, die das Desktop-Programm öffnen kann</translation>
    </message>
    <message>
        <source>the file that &apos;save&apos; writes</source>
        <translation>die Datei, die &apos;save&apos; schreibt</translation>
    </message>
    <message>
        <source>save even when letters of the name cannot be kept in
a reading file (they are left out)</source>
        <translation>auch speichern, wenn Zeichen des Namens nicht in einer
Deutungsdatei gespeichert werden können (sie entfallen)</translation>
    </message>
    <message>
        <source>read CSV (standard input when FILE is - or missing)
whose first line is the header name,sex,born,facing;
print one JSON object per line for each good row and
name each bad row on standard error</source>
        <translation>CSV lesen (Standardeingabe, wenn DATEI - ist oder fehlt),
dessen erste Zeile die Kopfzeile name,sex,born,facing ist;
für jede gute Zeile ein JSON-Objekt pro Zeile ausgeben und
jede fehlerhafte Zeile auf der Standardfehlerausgabe nennen</translation>
    </message>
    <message>
        <source>print the Flying Stars chart of a house, with the
stars of the year and the month of a date; FACING is
a bearing or one of the 24 mountains by its Pinyin
name (Zi, Gui, Chou ... Ren), in any letter case</source>
        <translation>die Karte der Fliegenden Sterne eines Hauses ausgeben,
mit den Sternen des Jahres und des Monats eines Datums;
FACING ist eine Peilung oder einer der 24 Berge mit seinem
Pinyin-Namen (Zi, Gui, Chou ... Ren), in beliebiger Schreibweise</translation>
    </message>
    <message>
        <source>the year the house was completed, 1864 to 2043</source>
        <translation>das Baujahr des Hauses, 1864 bis 2043</translation>
    </message>
    <message>
        <source>the house&apos;s period, 1 to 9, instead of --built</source>
        <translation>die Periode des Hauses, 1 bis 9, statt --built</translation>
    </message>
    <message>
        <source>the date of the year&apos;s and the month&apos;s stars,
YYYY-MM-DD (default: today)</source>
        <translation>das Datum der Jahres- und Monatssterne,
JJJJ-MM-TT (Vorgabe: heute)</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>  or:  </source>
        <translation>  oder: </translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>the year the house was completed, 1864 to 2043: adds
its Flying Stars chart (FACING must be a bearing)</source>
        <translation>das Baujahr des Hauses, 1864 bis 2043: fügt seine
Karte der Fliegenden Sterne hinzu (FACING muss eine Peilung sein)</translation>
    </message>
    <message>
        <source>give either &apos;--built&apos; or &apos;--period&apos;</source>
        <translation>Geben Sie entweder &apos;--built&apos; oder &apos;--period&apos; an</translation>
    </message>
    <message>
        <source>with --pdf: replace FILE even when it is read-only</source>
        <translation>mit --pdf: DATEI auch dann ersetzen, wenn sie schreibgeschützt ist</translation>
    </message>
    <message>
        <source>replace FILE even when it is read-only</source>
        <translation>DATEI auch dann ersetzen, wenn sie schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Give --force to replace it.</source>
        <translation>Mit --force wird sie trotzdem ersetzt.</translation>
    </message>
    <message>
        <source>option &apos;--on&apos; needs &apos;--built&apos;</source>
        <translation>Option &apos;--on&apos; setzt &apos;--built&apos; voraus</translation>
    </message>
</context>
</TS>
