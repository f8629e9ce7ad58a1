#include "core/grid/FormBinder.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/Steps.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/DateBox.h"
#include "core/grid/MemoEdit.h"
#include "core/data/CellFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include <algorithm>

using EditMode = db::RecordSet::EditMode;

namespace {

// Stands for "no date" and "no entry chosen", which no text or code can equal.
const QVariant Nothing = QVariant::fromValue(QStringList{QStringLiteral("<nothing>")});

bool sameColumn(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

FormBinder::FormBinder(QWidget* form)
    : QObject(form), m_form(form)
{
}

FormBinder::~FormBinder() = default;

void FormBinder::setRecordSet(db::RecordSet* records)
{
    m_records = records;
}

void FormBinder::add(EditorKind kind, QWidget* widget, const QString& column)
{
    std::erase_if(m_bindings, [&](const Binding& b) {
        const bool replaced = b.widget == widget || sameColumn(b.column, column);
        if (replaced && b.widget)
            disconnect(b.widget, nullptr, this, nullptr);
        return replaced;
    });
    m_bindings.push_back(Binding{kind, widget, column, -1, false, {}, 0, {}});
}

void FormBinder::bind(QLineEdit* edit, const QString& column)
{
    add(EditorKind::Line, edit, column);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { changed(edit); });
    // A value the field can take is shown the way it will be stored.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        for (Binding& b : m_bindings) {
            QVariant value;
            QString message;
            if (b.widget == edit && !readOnly(b) && isChanged(b) && toValue(b, value, message) && !value.isNull())
                edit->setText(CellFormat::display(value, m_records->field(b.field).kind()));
        }
    });
}

void FormBinder::bind(QPlainTextEdit* edit, const QString& column)
{
    add(EditorKind::Memo, edit, column);
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] { changed(edit); });
}

void FormBinder::bind(QCheckBox* box, const QString& column)
{
    add(EditorKind::Check, box, column);
    connect(box, &QCheckBox::toggled, this, [this, box] { changed(box); });
}

void FormBinder::bind(DateBox* box, const QString& column)
{
    add(EditorKind::Date, box, column);
    connect(box, &DateBox::changed, this, [this, box] { changed(box); });
}

void FormBinder::bind(CodeCombo* combo, const QString& column)
{
    add(EditorKind::Code, combo, column);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { changed(combo); });
}

void FormBinder::bind(QComboBox* combo, const QString& column)
{
    combo->setEditable(true);
    add(EditorKind::FreeText, combo, column);
    connect(combo, &QComboBox::currentTextChanged, this, [this, combo] { changed(combo); });
}

void FormBinder::setReadOnly(const QString& column, bool readOnly)
{
    for (Binding& b : m_bindings) {
        if (sameColumn(b.column, column)) {
            b.readOnly = readOnly;
            applyField(b);
        }
    }
}

void FormBinder::setMaxLength(const QString& column, int length)
{
    for (Binding& b : m_bindings) {
        if (sameColumn(b.column, column)) {
            b.maxLength = length;
            applyField(b);
        }
    }
}

void FormBinder::setAlignment(const QString& column, Qt::Alignment alignment)
{
    for (Binding& b : m_bindings) {
        if (sameColumn(b.column, column)) {
            b.alignment = alignment;
            applyField(b);
        }
    }
}

QWidget* FormBinder::editor(const QString& column) const
{
    for (const Binding& b : m_bindings)
        if (sameColumn(b.column, column))
            return b.widget;
    return nullptr;
}

QString FormBinder::messageTitle() const
{
    if (!m_title.isEmpty())
        return m_title;
    const QString caption = m_form ? m_form->window()->windowTitle() : QString();
    return caption.isEmpty() ? Dialogs::AppTitle : caption;
}

bool FormBinder::hasCurrentRow() const
{
    if (!m_records || !m_records->isOpen())
        return false;
    if (m_records->editMode() == EditMode::Add)
        return true;
    const int row = m_records->position();
    return row >= 0 && row < m_records->loadedCount();
}

QVariant FormBinder::currentValue(int field) const
{
    // A value that cannot be read shows as an empty editor.
    QVariant value;
    if (field >= 0 && hasCurrentRow())
        Steps::ignoreFailure([&] { value = m_records->value(field); });
    return value;
}

bool FormBinder::readOnly(const Binding& b) const
{
    return b.readOnly || b.field < 0 || !m_records || !m_records->field(b.field).writable;
}

// The field's size and kind decide the editor's limit and alignment.
void FormBinder::applyField(Binding& b)
{
    if (!b.widget || !m_records || b.field < 0)
        return;
    const db::Field& f = m_records->field(b.field);
    int size = f.kind() == db::ValueKind::Text ? f.definedSize() : 0;
    if (b.maxLength > 0 && (size <= 0 || b.maxLength < size))
        size = b.maxLength;
    const bool locked = readOnly(b);
    switch (b.kind) {
    case EditorKind::Line: {
        auto* edit = static_cast<QLineEdit*>(b.widget.data());
        edit->setMaxLength(size > 0 ? size : 32767);
        if (b.alignment)
            edit->setAlignment(b.alignment);
        else
            edit->setAlignment(CellFormat::isNumeric(f.kind()) ? Qt::AlignRight | Qt::AlignVCenter
                                                               : Qt::AlignLeft | Qt::AlignVCenter);
        edit->setReadOnly(locked);
        break;
    }
    case EditorKind::Memo:
        if (auto* memo = qobject_cast<MemoEdit*>(b.widget.data()))
            memo->setMaxLength(size);
        static_cast<QPlainTextEdit*>(b.widget.data())->setReadOnly(locked);
        break;
    case EditorKind::FreeText: {
        auto* combo = static_cast<QComboBox*>(b.widget.data());
        if (combo->lineEdit()) {
            combo->lineEdit()->setMaxLength(size > 0 ? size : 32767);
            combo->lineEdit()->setReadOnly(locked);
        }
        break;
    }
    case EditorKind::Date:
        static_cast<DateBox*>(b.widget.data())->setReadOnly(locked);
        break;
    case EditorKind::Check:
    case EditorKind::Code:
        b.widget->setEnabled(!locked);
        break;
    }
}

void FormBinder::show(Binding& b, const QVariant& value)
{
    const db::ValueKind kind = b.field >= 0 ? m_records->field(b.field).kind() : db::ValueKind::Text;
    switch (b.kind) {
    case EditorKind::Line:
        static_cast<QLineEdit*>(b.widget.data())->setText(CellFormat::display(value, kind));
        break;
    case EditorKind::Memo:
        static_cast<QPlainTextEdit*>(b.widget.data())->setPlainText(CellFormat::display(value, kind));
        break;
    case EditorKind::Check:
        static_cast<QCheckBox*>(b.widget.data())->setChecked(!value.isNull() && value.toBool());
        break;
    case EditorKind::Date:
        static_cast<DateBox*>(b.widget.data())->setDate(value.toDate());
        break;
    case EditorKind::Code:
        static_cast<CodeCombo*>(b.widget.data())->setCode(value);
        break;
    case EditorKind::FreeText:
        static_cast<QComboBox*>(b.widget.data())->setEditText(CellFormat::display(value, kind));
        break;
    }
}

// What the editor holds, in a form that tells whether the user changed it.
QVariant FormBinder::input(const Binding& b) const
{
    switch (b.kind) {
    case EditorKind::Line:
        return static_cast<QLineEdit*>(b.widget.data())->text();
    case EditorKind::Memo:
        return static_cast<QPlainTextEdit*>(b.widget.data())->toPlainText();
    case EditorKind::Check:
        return static_cast<QCheckBox*>(b.widget.data())->isChecked();
    case EditorKind::Date: {
        const auto* box = static_cast<DateBox*>(b.widget.data());
        return box->isChecked() ? QVariant(box->text()) : Nothing;
    }
    case EditorKind::Code: {
        const auto* combo = static_cast<CodeCombo*>(b.widget.data());
        return combo->hasChoice() ? combo->code() : Nothing;
    }
    case EditorKind::FreeText:
        return static_cast<QComboBox*>(b.widget.data())->currentText();
    }
    return {};
}

bool FormBinder::isChanged(const Binding& b) const
{
    return b.widget && !readOnly(b) && input(b) != b.loaded;
}

// What the editor gives the field: its input, with a blank text (a memo: an
// empty one, since it keeps its spaces) or an unset date given as no value.
// The field's own conversion (CellFormat::convert) makes it a value.
QVariant FormBinder::given(const Binding& b) const
{
    const QVariant in = input(b);
    switch (b.kind) {
    case EditorKind::Check:
    case EditorKind::Code:
        return in;
    case EditorKind::Date:
        return in == Nothing || in.toString().trimmed().isEmpty() ? QVariant() : in;
    case EditorKind::Memo:
        return in.toString().isEmpty() ? QVariant() : in;
    case EditorKind::Line:
    case EditorKind::FreeText:
        break;
    }
    return in.toString().trimmed().isEmpty() ? QVariant() : in;
}

bool FormBinder::toValue(const Binding& b, QVariant& value, QString& message) const
{
    const QVariant in = given(b);
    if (in.isNull()) {
        value = QVariant();
        return true;
    }
    return CellFormat::convert(in, m_records->field(b.field), value, message);
}

void FormBinder::load()
{
    {
        QScopedValueRollback<bool> quiet(m_loading, true);
        for (Binding& b : m_bindings) {
            if (!b.widget)
                continue;
            b.field = m_records && m_records->isOpen() ? m_records->fieldIndex(b.column) : -1;
            if (b.field < 0 && m_records && m_records->isOpen())
                qCWarning(lcNidoteca, "form field \"%s\" is not a column of the record set", qUtf8Printable(b.column));
            applyField(b);
            show(b, currentValue(b.field));
            b.loaded = input(b);
        }
    }
    notifyDirty();
}

void FormBinder::changed(QWidget* widget)
{
    if (m_loading)
        return;
    for (const Binding& b : m_bindings) {
        if (b.widget == widget) {
            Q_EMIT edited(b.column);
            break;
        }
    }
    notifyDirty();
}

void FormBinder::notifyDirty()
{
    const bool dirty = isDirty();
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged(dirty);
}

bool FormBinder::isDirty() const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(), [this](const Binding& b) { return isChanged(b); });
}

QStringList FormBinder::dirtyColumns() const
{
    QStringList columns;
    for (const Binding& b : m_bindings)
        if (isChanged(b))
            columns << b.column;
    return columns;
}

bool FormBinder::write()
{
    if (!m_records || !m_records->isOpen())
        return false;
    std::vector<const Binding*> changes;
    for (const Binding& b : m_bindings)
        if (isChanged(b))
            changes.push_back(&b);
    if (changes.empty() && !(m_records->editMode() != EditMode::None && m_records->isDirty()))
        return true;
    // On a failure the record set goes back to the stored row; the editors keep
    // the edits, so the same write can be tried again.
    const auto dropEdits = [this] { Steps::ignoreFailure([this] { m_records->cancelUpdate(); }); };
    if (!hasCurrentRow()
        && !StopAndShow::run(m_form, FailureMessage::titled(messageTitle()), [this] { m_records->addNew(); }, dropEdits))
        return false;
    // The record set converts each value after its field, once; a value it
    // refuses is said, its editor gets the focus and nothing is written.
    for (const Binding* b : changes) {
        try {
            m_records->setValue(b->field, given(*b));
        } catch (const db::Error& e) {
            dropEdits();
            Dialogs::inform(m_form, e.description(), messageTitle());
            if (b->widget)
                b->widget->setFocus();
            return false;
        }
    }
    if (!StopAndShow::run(m_form, FailureMessage::titled(messageTitle()), [this] { m_records->update(); }, dropEdits))
        return false;
    load();
    return true;
}

void FormBinder::cancel()
{
    if (m_records)
        Steps::ignoreFailure([this] { m_records->cancelUpdate(); });
    load();
}
