# Precompiled headers: the Qt and standard headers most files include, parsed
# once per layer instead of once per file. Each layer's header is made by one
# target and reused by every target of the same layer (REUSE_FROM), so the
# build makes three of them: the core data library's (no Widgets: every data
# folder and the tool), the shared widgets' (every screen and the application)
# and the test support's (the tests, with QtTest). A target that reuses
# a header must be compiled with the same options as its maker; GCC says so
# (-Winvalid-pch) and falls back to the plain headers when it is not.
#
# A precompiled header hides a missing #include: configure with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without them.

set(NIDOTECA_PCH_CORE
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QRegularExpression> <QSet> <QSettings> <QString>
  <QStringList> <QVariant> <QVariantList>
  <algorithm> <functional> <memory> <optional> <stdexcept> <vector>)

set(NIDOTECA_PCH_UI ${NIDOTECA_PCH_CORE}
  <QAction> <QApplication> <QColor> <QComboBox> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea>
  <QMdiSubWindow> <QMenu> <QMessageBox> <QPointer> <QPushButton> <QScreen>
  <QTableView> <QTimer> <QToolBar> <QToolButton> <QVBoxLayout> <QWidget>)

set(NIDOTECA_PCH_TEST ${NIDOTECA_PCH_UI} <QTemporaryDir> <QtTest>)

# nidoteca_reuse_pch(TARGET MAKER): TARGET compiles with MAKER's header.
function(nidoteca_reuse_pch target maker)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  endif()
endfunction()
