#include "core/Screens.h"

#include "core/data/Log.h"

namespace Screens {

namespace {

// Before the application has installed its table (and in programs without
// windows) a request shows nothing; the log says what was asked.
class NoScreens : public Table {
public:
    QWidget* mainWindow() const override { return nullptr; }
    MdiChild* open(const QString& className) override
    {
        skipped(className);
        return nullptr;
    }
    void showBird(const QString&, bool) override { skipped("frmBI"); }
    QString chooseContact(QWidget*, const QString&) override
    {
        skipped("frmContactos");
        return {};
    }
    QWidget* showPhoto(const QString&, const QString&, std::function<void()>) override
    {
        skipped("frmImg");
        return nullptr;
    }
    void showReport(const QString&) override { skipped("frmViewer"); }
    void showReport(const QString&, const QStringList&, int) override { skipped("frmViewer"); }
    void showStatistics(const BreedingSelection&) override { skipped("frmEstat"); }
    void showRegister(const BreedingSelection&) override { skipped("frmCriacoes"); }
    void showCouple(const QString&, const QString&, const QString&) override { skipped("frmCalculadora"); }
    void printBirds(QWidget*, const QStringList&) override { skipped("frmCartoes"); }
    void printCouple(QWidget*, const QString&) override { skipped("frmCartoes"); }
    BirdPanel* genesPanel(QWidget*) override
    {
        skipped("BirdGenesPanel");
        return nullptr;
    }

private:
    static void skipped(const QString& window)
    {
        qCWarning(lcNidoteca, "no screen table: %s not shown", qUtf8Printable(window));
    }
};

Table* g_table = nullptr;

} // namespace

void install(Table* table)
{
    g_table = table;
}

Table& table()
{
    static NoScreens none;
    return g_table ? *g_table : none;
}

} // namespace Screens
