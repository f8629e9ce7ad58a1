#pragma once

// Driving the bird record card as a user does: birds put in the stock or the
// archive, the card opened on one, its fields typed into, the card closed.
#include "ScreenDriver.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/DateBox.h"
#include "stock/frmBI.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVariantMap>

namespace CardDriver {

// A bird with the given columns (Espécie "Canário" unless given).
inline void addBird(const QString& table, const QString& id, QVariantMap columns = {})
{
    columns.insert(QStringLiteral("Identificação"), id);
    if (!columns.contains(QStringLiteral("Espécie")))
        columns.insert(QStringLiteral("Espécie"), QStringLiteral("Canário"));
    QStringList names, marks;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << QLatin1Char('[') + it.key() + QLatin1Char(']');
        marks << QStringLiteral("?");
        values << it.value();
    }
    DbConnection::get()->execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                                     .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                 values);
}

inline QVariant stored(const QString& table, const QString& id, const QString& column)
{
    return DbConnection::get()->scalar(
        QStringLiteral("SELECT [%1] FROM [%2] WHERE Identificação = ?").arg(column, table), {id});
}

// The card, fresh for each test.
struct Card {
    frmBI* w;

    Card() : w(frmBI::instance()) {}
    ~Card() { delete frmBI::existing(); }

    void open(const QString& id, bool archive = false)
    {
        w->close();
        w->IsArchive(archive);
        w->SetNome(id);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        return w->findChild<T*>(name);
    }
    QLineEdit* text(const QString& name) const { return find<QLineEdit>(name); }
    QLineEdit* field(int i) const { return text(QStringLiteral("txtFields_%1").arg(i)); }
    CodeCombo* combo(const QString& name) const { return find<CodeCombo>(name); }
    DateBox* date(const QString& name) const { return find<DateBox>(name); }
    QComboBox* breed() const { return find<QComboBox>(QStringLiteral("cmbRaca")); }
    QToolButton* tool(const QString& name) const { return find<QToolButton>(name); }
    void click(const QString& tool) const { QTest::mouseClick(this->tool(tool), Qt::LeftButton); }

    // Types over what the box holds and leaves it, as with Tab.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            ScreenDriver::typeText(box, text);
        QMetaObject::invokeMethod(box, "editingFinished");
    }
    static void type(QPlainTextEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        ScreenDriver::typeText(box, text);
    }
};

} // namespace CardDriver
