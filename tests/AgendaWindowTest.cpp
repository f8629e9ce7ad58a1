// The agenda window, driven through the main window's menu and clicks: the
// tasks by day with the overdue ones first, the filters, a double-click that
// opens the clutch in the register or the card on its weight, "Feito" on a
// dose, "Adiar", the printed sheet and the calendar file, the plans' tab, and
// the main window's count of what is due.
#include "ReportFixture.h"
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "app/frmMDI.h"
#include "breeding/SelectionBox.h"
#include "breeding/frmCriacoes.h"
#include "core/data/SettingsStore.h"
#include "reports/frmViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

using namespace ScreenDriver;
using TestSupport::AppFixture;

namespace {

// Today is Sunday 2027-01-10. Overdue: C2's chick to ring since the 7th.
// Today: B1's weighing at a week, the first dose of a plan for cage G03.
// Later: C1's candling on the 11th, C2's separation on the 25th, B1's weighings
// at two and three weeks (at a month, on 3 February, is after the period).
void fill()
{
    auto c = DbConnection::get();
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea, CodGaiola) VALUES "
                              "('C1', 'Canário', '2027', 'M1', 'F1', 'G01'), ('C2', 'Canário', '2027', 'M2', 'F2', 'G02')"));
    c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura], Estado, [Data de Eclosão]) "
                              "VALUES ('C1', 1, '2027-01-05', NULL, NULL), ('C2', 1, '2026-12-18', '1', '2027-01-01')"));
    c->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo, Estado, Nascimento, Gaiola) VALUES "
                              "('Canário', 'B1', 'M', 'N', '2027-01-03', 'G03'), ('Canário', 'B2', 'F', 'N', NULL, 'G03')"));
    c->execute(QStringLiteral("INSERT INTO Tratamentos (Nome, Produto, Dose, Abrange, Valor, [Início], Intervalo, Doses) "
                              "VALUES ('Vitaminas', 'Complexo B', '2 gotas', 'G', 'G03', '2027-01-10', 7, 2)"));
}

// The tree as "group: child | child", one group a line.
QStringList shown(QTreeWidget* view)
{
    QStringList out;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = view->topLevelItem(i);
        QStringList children;
        for (int j = 0; j < group->childCount(); ++j)
            children << group->child(j)->text(1) + QLatin1Char(' ') + group->child(j)->text(2);
        out << group->text(0) + QStringLiteral(": ") + children.join(QStringLiteral(" | "));
    }
    return out;
}

QTreeWidgetItem* itemOf(QTreeWidget* view, const QString& subject)
{
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        for (int j = 0; j < view->topLevelItem(i)->childCount(); ++j) {
            if (view->topLevelItem(i)->child(j)->text(2) == subject)
                return view->topLevelItem(i)->child(j);
        }
    }
    return nullptr;
}

void click(QTreeWidget* view, QTreeWidgetItem* item, bool twice = false)
{
    view->scrollToItem(item);
    const QPoint at = view->visualItemRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

struct Agenda {
    frmMDI mdi;
    MdiChild* window = nullptr;
    QTreeWidget* view = nullptr;

    Agenda()
    {
        mdi.show();
        mdi.findChild<QAction*>(QStringLiteral("mnuAvAgenda"))->trigger();
        window = mdi.FindChild(QStringLiteral("frmAgenda"));
        if (window)
            view = window->findChild<QTreeWidget*>(QStringLiteral("tvwTarefas"));
    }
    template <class T>
    T* get(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString count() const { return mdi.findChild<QLabel*>(QStringLiteral("StatusBar1_Agenda"))->text(); }
};

} // namespace

class AgendaWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("NIDOTECA_TODAY", "2027-01-10"); }
    void cleanupTestCase() { qunsetenv("NIDOTECA_TODAY"); }
    void daysOverdueFirstAndFilters();
    void doubleClickOpensWhereItIsRecorded();
    void doseDoneAndTaskPostponed();
    void sheetAndCalendar();
    void planMadeInTheWindow();
    void opensAtStartWhenAsked();
};

void AgendaWindowTest::daysOverdueFirstAndFilters()
{
    AppFixture app;
    fill();
    Agenda a;
    QVERIFY(a.window && a.view);
    QCOMPARE(a.window->windowTitle(), QStringLiteral("Agenda"));
    QCOMPARE(a.count(), QStringLiteral("Agenda: 2 hoje, 1 em atraso"));

    a.get<QPushButton>("cmdHoje")->click();
    QCOMPARE(shown(a.view), (QStringList{QStringLiteral("Em atraso: Anilhar C2, ovo 1"),
                                         QStringLiteral("Hoje, domingo, 2027/01/10: Pesar B1 | Tratamento Vitaminas")}));
    QVERIFY(itemOf(a.view, QStringLiteral("C2, ovo 1"))->text(0).contains(QStringLiteral("em atraso")));

    // The week of a Sunday is the one that ends on it; the period runs on from the dates.
    a.get<QPushButton>("cmdSemana")->click();
    QCOMPARE(a.get<QDateEdit>("dtpDe")->date(), QDate(2027, 1, 4));
    QCOMPARE(a.get<QDateEdit>("dtpAte")->date(), QDate(2027, 1, 10));
    a.get<QDateEdit>("dtpAte")->setDate(QDate(2027, 1, 31));
    QCOMPARE(shown(a.view),
             (QStringList{QStringLiteral("Em atraso: Anilhar C2, ovo 1"),
                          QStringLiteral("Hoje, domingo, 2027/01/10: Pesar B1 | Tratamento Vitaminas"),
                          QStringLiteral("segunda-feira, 2027/01/11: Verificar fertilidade C1, ovo 1"),
                          QStringLiteral("domingo, 2027/01/17: Pesar B1 | Tratamento Vitaminas"),
                          QStringLiteral("domingo, 2027/01/24: Pesar B1"),
                          QStringLiteral("segunda-feira, 2027/01/25: Separar C2, ovo 1")}));

    auto* kind = a.get<QComboBox>("cboTipo");
    kind->setCurrentIndex(kind->findText(QStringLiteral("Pesar")));
    QCOMPARE(shown(a.view).size(), 3);
    kind->setCurrentIndex(0);
    auto* cage = a.get<QComboBox>("cboGaiola");
    cage->setCurrentIndex(cage->findText(QStringLiteral("G02")));
    QCOMPARE(shown(a.view), (QStringList{QStringLiteral("Em atraso: Anilhar C2, ovo 1"),
                                         QStringLiteral("segunda-feira, 2027/01/25: Separar C2, ovo 1")}));
    QVERIFY(a.get<QLabel>("lblNotas")->text().startsWith(QStringLiteral("2 tarefas, 1 em atraso")));
}

void AgendaWindowTest::doubleClickOpensWhereItIsRecorded()
{
    AppFixture app;
    fill();
    Agenda a;
    a.get<QPushButton>("cmdHoje")->click();
    click(a.view, itemOf(a.view, QStringLiteral("C2, ovo 1")), true);
    auto* reg = qobject_cast<frmCriacoes*>(a.mdi.FindChild(QStringLiteral("frmCriacoes")));
    QVERIFY(reg);
    QCOMPARE(reg->findChild<SelectionBox*>(QStringLiteral("cmbNinhada"))->text(), QStringLiteral("C2"));
    QCOMPARE(reg->findChild<SelectionBox*>(QStringLiteral("cmbSpecies"))->text(), QStringLiteral("Canário"));
    // On the egg's line, at its ring.
    auto* lines = reg->findChild<DataGrid*>(QStringLiteral("Grid"));
    QVERIFY(lines->currentRow() >= 0);
    QCOMPARE(lines->column(lines->currentColumn()).name(), QStringLiteral("Anilha"));
    QCOMPARE(reg->property("eggLine").toMap().value(QStringLiteral("egg")).toInt(), 1);

    a.mdi.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a.window->parentWidget()));
    click(a.view, itemOf(a.view, QStringLiteral("B1")), true);
    QWidget* card = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmBI") && w->isVisible())
            card = w;
    }
    QVERIFY(card);
    QCOMPARE(card->findChild<QLineEdit*>(QStringLiteral("txtFields_6"))->text(), QStringLiteral("B1"));
    QVERIFY(card->findChild<QWidget*>(QStringLiteral("fraSaude"))->isVisible());
    QCOMPARE(card->property("field").toString(), QStringLiteral("Peso_1Semana"));
    card->close();
}

void AgendaWindowTest::doseDoneAndTaskPostponed()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    fill();
    Agenda a;
    a.get<QPushButton>("cmdHoje")->click();
    click(a.view, itemOf(a.view, QStringLiteral("Vitaminas")));
    a.get<QPushButton>("cmdFeito")->click();
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    QCOMPARE(shown(a.view), (QStringList{QStringLiteral("Em atraso: Anilhar C2, ovo 1"),
                                         QStringLiteral("Hoje, domingo, 2027/01/10: Pesar B1")}));
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT Saude_Tratamentos FROM Passaros WHERE Identificação = 'B2'"))
                 .toString(),
             QStringLiteral("2027/01/10: Complexo B, 2 gotas"));
    QCOMPARE(a.count(), QStringLiteral("Agenda: 1 hoje, 1 em atraso"));

    // Postponed to a day after the period: it leaves the list and the count.
    click(a.view, itemOf(a.view, QStringLiteral("C2, ovo 1")));
    a.get<QDateEdit>("dtpAdiar")->setDate(QDate(2027, 1, 12));
    a.get<QPushButton>("cmdAdiar")->click();
    QCOMPARE(shown(a.view), (QStringList{QStringLiteral("Hoje, domingo, 2027/01/10: Pesar B1")}));
    QCOMPARE(a.count(), QStringLiteral("Agenda: 1 hoje, 0 em atraso"));
    a.get<QDateEdit>("dtpAte")->setDate(QDate(2027, 1, 12));
    QVERIFY(shown(a.view).contains(QStringLiteral("terça-feira, 2027/01/12: Anilhar C2, ovo 1")));
    QVERIFY(itemOf(a.view, QStringLiteral("C2, ovo 1"))->text(3).contains(QStringLiteral("adiada de 2027/01/07")));

    // Never to a day before its own.
    click(a.view, itemOf(a.view, QStringLiteral("C1, ovo 1")));
    a.get<QDateEdit>("dtpAdiar")->setDate(QDate(2027, 1, 9));
    a.get<QPushButton>("cmdAdiar")->click();
    QVERIFY2(messages.lastText().contains(QStringLiteral("só pode ser adiada para o seu dia (2027/01/11)")),
             qPrintable(messages.lastText()));
    QVERIFY(shown(a.view).contains(QStringLiteral("segunda-feira, 2027/01/11: Verificar fertilidade C1, ovo 1")));

    // Feito with nothing chosen says so.
    a.view->setCurrentItem(nullptr);
    a.get<QPushButton>("cmdFeito")->click();
    QCOMPARE(messages.lastText(), QStringLiteral("Escolha uma tarefa."));
}

void AgendaWindowTest::sheetAndCalendar()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    ReportFixture::installTemplates(app.folder());
    ReportFixture::registerDataSource(app.databasePath());
    fill();
    Agenda a;
    a.get<QPushButton>("cmdHoje")->click();
    a.get<QPushButton>("cmdImprimir")->click();
    auto* viewer = qobject_cast<frmViewer*>(a.mdi.FindChild(QStringLiteral("frmViewer")));
    QVERIFY(viewer);
    QCOMPARE(viewer->Report(), QStringLiteral("Agenda.rpt"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

    const QString ics = app.root() + QStringLiteral("/agenda.ics");
    Dialogs::setSaveResponder([&](const QString& suggested) {
        return suggested == QLatin1String("agenda.ics") ? ics : QString();
    });
    a.mdi.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a.window->parentWidget()));
    a.get<QPushButton>("cmdExportar")->click();
    Dialogs::setSaveResponder(nullptr);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    const QByteArray text = TestSupport::readFile(ics);
    QCOMPARE(text.count("BEGIN:VEVENT"), 3);
    QVERIFY(text.contains("UID:anilhar/C2/1@nidoteca"));
    QVERIFY(text.contains("UID:pesar/B1/Peso_1Semana@nidoteca"));

    // Over the database itself: refused, and said.
    Dialogs::setSaveResponder([&](const QString&) { return app.databasePath(); });
    a.get<QPushButton>("cmdExportar")->click();
    Dialogs::setSaveResponder(nullptr);
    QCOMPARE(messages.messages.size(), 1);
}

void AgendaWindowTest::planMadeInTheWindow()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    fill();
    Agenda a;
    a.get<QPushButton>("cmdHoje")->click();
    auto* name = a.get<QLineEdit>("txtNome");
    a.get<QPushButton>("cmdNovoPlano")->click();
    name->setText(QStringLiteral("Desparasitação"));
    a.get<QLineEdit>("txtProduto")->setText(QStringLiteral("Ivermectina"));
    auto* cover = a.get<QComboBox>("cboAbrange");
    cover->setCurrentIndex(cover->findText(QStringLiteral("Aves escolhidas")));
    a.get<QLineEdit>("txtAves")->setText(QStringLiteral("B1, B2"));
    a.get<QDateEdit>("dtpInicio")->setDate(QDate(2027, 1, 10));
    // An interval of no days is refused, and nothing is written.
    a.get<QSpinBox>("spnIntervalo")->setValue(0);
    a.get<QPushButton>("cmdGravarPlano")->click();
    QVERIFY2(messages.lastText().contains(QStringLiteral("pelo menos um dia")), qPrintable(messages.lastText()));
    QCOMPARE(DbConnection::get()->scalar(QStringLiteral("SELECT COUNT(*) FROM Tratamentos")).toInt(), 1);
    a.get<QSpinBox>("spnIntervalo")->setValue(14);
    a.get<QSpinBox>("spnDoses")->setValue(2);
    a.get<QPushButton>("cmdGravarPlano")->click();
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(itemOf(a.view, QStringLiteral("Desparasitação")));
    QCOMPARE(a.get<QTreeWidget>("tvwPlanos")->topLevelItemCount(), 2);

    // Its dose given from the list, then undone from the plan's tab.
    click(a.view, itemOf(a.view, QStringLiteral("Desparasitação")));
    a.get<QPushButton>("cmdFeito")->click();
    QVERIFY(!itemOf(a.view, QStringLiteral("Desparasitação")));
    click(a.view, itemOf(a.view, QStringLiteral("Vitaminas")), true);
    auto* plans = a.get<QTreeWidget>("tvwPlanos");
    QCOMPARE(plans->currentItem()->text(0), QStringLiteral("Vitaminas"));
    plans->setCurrentItem(plans->findItems(QStringLiteral("Desparasitação"), Qt::MatchExactly).value(0));
    auto* doses = a.get<QTreeWidget>("tvwDoses");
    QCOMPARE(doses->topLevelItemCount(), 1);
    doses->setCurrentItem(doses->topLevelItem(0));
    a.get<QPushButton>("cmdAnularDose")->click();
    QVERIFY(itemOf(a.view, QStringLiteral("Desparasitação")));
    QVERIFY(DbConnection::get()->scalar(QStringLiteral("SELECT Saude_Tratamentos FROM Passaros WHERE Identificação = 'B1'"))
                .isNull());
}

void AgendaWindowTest::opensAtStartWhenAsked()
{
    AppFixture app;
    fill();
    const db::ConnectionInfo info = DbConnection::info();
    {
        Agenda a;
        a.get<QCheckBox>("chkAbrirAoIniciar")->click();
    }
    // The main window takes the shared connection with it; the next start opens it again.
    DbConnection::Open(info);
    frmMDI mdi;
    mdi.show();
    QTRY_VERIFY(mdi.FindChild(QStringLiteral("frmAgenda")));
}

QTEST_MAIN(AgendaWindowTest)
#include "AgendaWindowTest.moc"
