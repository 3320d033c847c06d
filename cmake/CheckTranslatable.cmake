# The window's texts reach a translator: the template the build makes holds the main window's
# captions and the core's prompts, and no caption, tooltip, title or message in the window's
# sources is set from a bare English literal that lupdate cannot see.
# cmake -DTEMPLATE=<fretlore-pro.ts> -DSOURCE_DIR=<src> -P CheckTranslatable.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} template)
set(missing "")
foreach(context "fretlore::frmMain" "CoreMessage")
  string(FIND "${template}" "<name>${context}</name>" at)
  if(at EQUAL -1)
    list(APPEND missing "context ${context}")
  endif()
endforeach()
# Sources as the template writes them: & and quotes escaped.
foreach(caption "&amp;Menu" "Enter Chord Tab" "Tune:" "Clear" "Window" "Chart:" "Key Select"
        "Chord Dictionary" "Scale Dictionary" "Manage Charts" "Play Charts" "Tab Window"
        "Select a key..." "Too many characters!" "The chart &quot;%1&quot; already exists!")
  string(FIND "${template}" "<source>${caption}</source>" at)
  if(at EQUAL -1)
    list(APPEND missing "${caption}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The translation template lacks: ${missing}")
endif()

file(GLOB_RECURSE window_sources ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/*/qt/*.cpp)
set(calls "setText|setToolTip|addAction|addMenu|setWindowTitle|setAccessibleName")
string(APPEND calls "|setAccessibleDescription|setPlaceholderText|setStatusTip|showMessage")
string(APPEND calls "|new QLabel|new QPushButton|new QCheckBox|Inform|Message|Input|InputUpTo")
# A word for people (a capital and small letters, then no more of a name) as the literal.
set(bare "(${calls})\\((QStringLiteral\\(|QLatin1String\\(|QString::fromLatin1\\()?\"[A-Z][a-z]+[^0-9A-Za-z_]")
set(untranslated "")
foreach(source ${window_sources})
  file(STRINGS ${source} lines REGEX "${bare}")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(REPLACE ";" "" line "${line}")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    list(APPEND untranslated "${shown}: ${line}")
  endforeach()
endforeach()
if(untranslated)
  list(JOIN untranslated "\n  " shown)
  message(FATAL_ERROR "Texts not passed through tr():\n  ${shown}")
endif()
