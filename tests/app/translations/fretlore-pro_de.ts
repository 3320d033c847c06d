<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A tiny German translation for the window's tests: two captions of the main window and two
     of the core's messages, one of them with a chart's name to fill in. -->
<TS version="2.1" language="de">
<context>
    <name>fretlore::frmMain</name>
    <message>
        <source>Enter Chord Tab</source>
        <translation>Griff eingeben</translation>
    </message>
    <message>
        <source>Chord Dictionary</source>
        <translation>Akkordlexikon</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Select a key...</source>
        <translation>Tonart wählen ...</translation>
    </message>
    <message>
        <source>The chart &quot;%1&quot; already exists!</source>
        <translation>Die Tabelle „%1“ gibt es schon!</translation>
    </message>
</context>
</TS>
