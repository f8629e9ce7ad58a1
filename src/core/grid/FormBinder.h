#pragma once

#include "core/data/RecordSet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class CodeCombo;
class DateBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Binds the editors of a form to the columns of a record set by column name,
// the way a DataGrid binds its cells, so that a value looks and is checked the
// same in a grid and in a form (CellFormat).
//
// How an editor shows and reads its value follows the declared kind of its
// field, looked up when the form is loaded:
//   QLineEdit       text limited to the field's size; numbers and money
//                   right-aligned (money with two decimals and " €", exact);
//                   dates typed "yyyy/MM/dd". Columns outside the base table
//                   (joins, computed) are read-only, as is any column given to
//                   setReadOnly.
//   QPlainTextEdit  memo text; a MemoEdit stops typing at the field's size.
//   QCheckBox       yes/no.
//   DateBox         a date with the pop-up calendar, optionally with its
//                   "no date" check box. A blank box is no date, so a form
//                   never writes a date the user did not set.
//   CodeCombo       a code/name list (GridDropDown): stores the code, shows the
//                   name; a code the list does not hold leaves no entry selected
//                   and the column unchanged until the user chooses one.
//   QComboBox       editable: its free text is the value (the items are only
//                   suggestions the caller fills).
//
// Usage: bind the editors once, open the record set, load(). The binder marks a
// column changed when its editor no longer holds what load() put there
// (isDirty, dirtyChanged); edited() fires on every change, also one the
// program makes. write() checks every changed editor first (a value that is not
// one of the field's is shown with a clear message, its editor gets the focus
// and nothing is written), then writes the changed columns, together with any
// edits the caller made on the record set itself, in one unit of work. With no
// current row, write() adds one. A row the database refuses (or that has gone)
// is reported with the database's description and the editors keep what the
// user typed. cancel() brings back the stored values.
//
// The record set stays the caller's; the binder does not follow its moves or
// requeries on its own: call load() after them.
class FormBinder : public QObject {
    Q_OBJECT

public:
    // form: the widget whose window messages belong to.
    explicit FormBinder(QWidget* form);
    ~FormBinder() override;

    void setRecordSet(db::RecordSet* records);
    db::RecordSet* recordSet() const { return m_records; }

    // One editor per column (case-insensitive); binding a column again, or the
    // same editor to another column, replaces the earlier binding.
    void bind(QLineEdit* edit, const QString& column);
    void bind(QPlainTextEdit* edit, const QString& column);
    void bind(QCheckBox* box, const QString& column);
    void bind(DateBox* box, const QString& column);
    void bind(CodeCombo* combo, const QString& column);
    void bind(QComboBox* combo, const QString& column);
    // A read-only editor shows its column and is never written.
    void setReadOnly(const QString& column, bool readOnly = true);
    // The editor bound to a column; null when none is.
    QWidget* editor(const QString& column) const;
    // A screen may allow less than the field's size (0 = the field's size), or
    // align a text column otherwise than its kind would.
    void setMaxLength(const QString& column, int length);
    void setAlignment(const QString& column, Qt::Alignment alignment);

    // Title of the binder's messages; by default the caption of the form's window.
    void setMessageTitle(const QString& title) { m_title = title; }
    QString messageTitle() const;

    // Shows the current row (its pending edits included); empty editors when
    // there is none. Afterwards nothing is changed.
    void load();
    bool isDirty() const;
    // The columns whose editors no longer hold what load() put there.
    QStringList dirtyColumns() const;
    // False when a value was not valid or the database refused the row; the
    // user has then been told why and the editors keep their values.
    bool write();
    // Drops the changes, the record set's pending edits included, and shows the
    // stored row again.
    void cancel();

Q_SIGNALS:
    void edited(const QString& column);
    void dirtyChanged(bool dirty);

private:
    enum class EditorKind { Line, Memo, Check, Date, Code, FreeText };
    struct Binding {
        EditorKind kind;
        QPointer<QWidget> widget;
        QString column;
        int field = -1;
        bool readOnly = false;
        QVariant loaded; // what the editor held after load()
        int maxLength = 0;
        Qt::Alignment alignment = {};
    };

    void add(EditorKind kind, QWidget* widget, const QString& column);
    void changed(QWidget* widget);
    void notifyDirty();
    bool hasCurrentRow() const;
    QVariant currentValue(int field) const;
    void show(Binding& b, const QVariant& value);
    void applyField(Binding& b);
    QVariant input(const Binding& b) const;
    bool isChanged(const Binding& b) const;
    bool readOnly(const Binding& b) const;
    QVariant given(const Binding& b) const;
    bool toValue(const Binding& b, QVariant& value, QString& message) const;

    QWidget* m_form;
    QPointer<db::RecordSet> m_records;
    std::vector<Binding> m_bindings;
    QString m_title;
    bool m_loading = false;
    bool m_dirty = false;
};
