#include "core/data/RecordSet.h"

#include "core/data/CellFormat.h"
#include "core/data/DbError.h"
#include "core/data/PackedRows.h"
#include "core/data/QueryShape.h"
#include "core/data/RowWriter.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace db {

namespace {
constexpr qint64 NoRowid = std::numeric_limits<qint64>::min();
}

struct RecordSet::Private {
    RecordSet* q;
    ConnectionInfo info;
    bool ownConnection = false;
    ConnectionPtr connection;
    std::unique_ptr<Statement> reader; // the rows not read yet
    QString sql;
    QVariantList params;
    RecordSetOptions options;
    bool open = false;

    std::vector<Field> fields;
    std::vector<ValueKind> kinds;
    QString baseTable;
    int offset = 0; // statement columns before the fields (the rowid)

    // Each row packed once where it is read, never moved (PackedRows); a
    // changed row is packed anew. rows[r] is where row r's values are.
    PackedRows packed;
    std::vector<PackedRows::Row> rows;
    std::vector<qint64> rowids;
    std::vector<Bookmark> bookmarks;
    Bookmark nextBookmark = 0;

    int position = -1;
    EditMode mode = EditMode::None;
    QVariantList pending;
    std::vector<char> dirty;

    WriteHook hook;
    int transactions = 0;
    std::vector<std::function<void()>> undo;

    explicit Private(RecordSet* owner) : q(owner) {}

    int loaded() const { return int(rowids.size()); }
    int width() const { return int(fields.size()); }
    QVariantList row(int r) const { return packed.values(rows[size_t(r)], width()); }
    void setRow(int r, const QVariantList& v) { rows[size_t(r)] = packed.append(v); }

    void prepare();
    void clearRows();
    int fetch(int wanted);
    void finishReading();
    std::unique_ptr<UnitOfWork> beginWriting();
    void requireOpen() const;
    void requireUpdatable() const;
    void setMode(EditMode m);
    void insertRow(int at, Bookmark bm, qint64 rowid, const QVariantList& v);
    QVariantList takeRow(int at);
    void takeRows(const std::vector<int>& ascending);
    void journal(std::function<void()> restore);
};

void RecordSet::Private::requireOpen() const
{
    if (!open)
        throw Error(QCoreApplication::translate("Private", "O conjunto de registos não está aberto."));
}

void RecordSet::Private::requireUpdatable() const
{
    requireOpen();
    if (options.readOnly || baseTable.isEmpty() || offset == 0)
        throw Error(QCoreApplication::translate("Private", "Estes registos só podem ser lidos: a consulta não grava numa tabela."));
}

void RecordSet::Private::prepare()
{
    Statement probe = connection->prepare(sql);
    const std::vector<ColumnInfo> columns = probe.columns();
    fields.clear();
    kinds.clear();
    offset = 0;
    baseTable.clear();
    if (!options.readOnly && !QueryShape::isGroupedOrCompound(sql))
        baseTable = QueryShape::baseTable(columns, options.baseTable);

    std::unique_ptr<Statement> chosen;
    if (!baseTable.isEmpty()) {
        for (const QString& candidate : QueryShape::withRowid(sql, baseTable)) {
            try {
                auto s = std::make_unique<Statement>(connection->prepare(candidate));
                const ColumnInfo& key = s->columns().front();
                if (key.table.compare(baseTable, Qt::CaseInsensitive) == 0) {
                    chosen = std::move(s);
                    offset = 1;
                    break;
                }
            } catch (const Error&) {
                // That name does not reach the table here; try the next one.
            }
        }
        if (!chosen)
            baseTable.clear();
    }
    for (const ColumnInfo& c : columns) {
        Field f{c.name, c.table, c.origin, c.type, false};
        f.writable = !baseTable.isEmpty() && !c.origin.isEmpty() && c.table.compare(baseTable, Qt::CaseInsensitive) == 0;
        fields.push_back(f);
        kinds.push_back(c.type.kind);
    }
    reader = chosen ? std::move(chosen) : std::make_unique<Statement>(std::move(probe));
    reader->bindAll(params);
}

void RecordSet::Private::clearRows()
{
    rows.clear();
    rowids.clear();
    bookmarks.clear();
    packed.clear();
    rows.shrink_to_fit();
    rowids.shrink_to_fit();
    bookmarks.shrink_to_fit();
    pending.clear();
    dirty.clear();
    mode = EditMode::None;
    position = -1;
    undo.clear();
}

int RecordSet::Private::fetch(int wanted)
{
    if (!reader)
        return 0;
    sqlite3_stmt* h = reader->handle();
    const size_t base = rows.size();
    // Values go straight to the end of the store; they count as rows only once
    // their keys are in, after the views have been told.
    std::vector<qint64> keys;
    int got = 0;
    bool done = false;
    try {
        while (wanted <= 0 || got < wanted) {
            if (!reader->next()) {
                done = true;
                break;
            }
            keys.push_back(offset && sqlite3_column_type(h, 0) != SQLITE_NULL ? sqlite3_column_int64(h, 0) : NoRowid);
            rows.push_back(packed.append(h, offset, kinds));
            ++got;
        }
    } catch (const Error&) {
        rows.resize(base);
        reader.reset();
        throw;
    }
    if (done)
        reader.reset(); // ends the read, so the connection holds no snapshot
    const auto fits = [done](auto& v) {
        // Once every row is in, the room kept for more rows is given back.
        if (done && v.capacity() > v.size() + v.size() / 16)
            v.shrink_to_fit();
    };
    if (got == 0)
        return 0;
    const int first = loaded();
    Q_EMIT q->rowsAboutToBeInserted(first, first + got - 1);
    rowids.insert(rowids.end(), keys.begin(), keys.end());
    for (int i = 0; i < got; ++i)
        bookmarks.push_back(nextBookmark++);
    fits(rows);
    fits(rowids);
    fits(bookmarks);
    Q_EMIT q->rowsInserted(first, first + got - 1);
    return got;
}

void RecordSet::Private::finishReading()
{
    if (reader)
        fetch(0);
}

// While rows are still being read, the connection sees the database as it was
// when the read began; if another connection has written since, the engine
// refuses this one's writes. A write that takes nothing tells at once: then
// the rest of the rows is read, which lets the old view go, and the unit of
// work starts afresh. Otherwise the write lock is held from here on.
std::unique_ptr<UnitOfWork> RecordSet::Private::beginWriting()
{
    auto unit = std::make_unique<UnitOfWork>(connection);
    if (!reader)
        return unit;
    if (!baseTable.isEmpty()) {
        try {
            connection->execute(QStringLiteral("UPDATE %1 SET rowid = rowid WHERE 0").arg(QueryShape::quoted(baseTable)));
            return unit;
        } catch (const Error& e) {
            if (e.code() != SQLITE_BUSY)
                throw;
        }
    }
    unit.reset();
    finishReading();
    return std::make_unique<UnitOfWork>(connection);
}

void RecordSet::Private::setMode(EditMode m)
{
    if (mode == m)
        return;
    mode = m;
    Q_EMIT q->editModeChanged(m);
}

void RecordSet::Private::insertRow(int at, Bookmark bm, qint64 rowid, const QVariantList& v)
{
    Q_EMIT q->rowsAboutToBeInserted(at, at);
    rows.insert(rows.begin() + at, packed.append(v));
    rowids.insert(rowids.begin() + at, rowid);
    bookmarks.insert(bookmarks.begin() + at, bm);
    if (position >= at && mode != EditMode::Add)
        ++position;
    Q_EMIT q->rowsInserted(at, at);
}

QVariantList RecordSet::Private::takeRow(int at)
{
    QVariantList v = row(at);
    Q_EMIT q->rowsAboutToBeRemoved(at, at);
    rows.erase(rows.begin() + at);
    rowids.erase(rowids.begin() + at);
    bookmarks.erase(bookmarks.begin() + at);
    if (mode != EditMode::Add && position > at)
        --position;
    else if (mode != EditMode::Add && position >= loaded())
        position = loaded() - 1;
    Q_EMIT q->rowsRemoved(at, at);
    return v;
}

// Many rows at once: one pass over the rows held, and one reset for the views,
// instead of a removal (and a view update) per row.
void RecordSet::Private::takeRows(const std::vector<int>& ascending)
{
    struct Held {
        std::vector<PackedRows::Row> rows;
        std::vector<qint64> rowids;
        std::vector<Bookmark> bookmarks;
        int position;
    };
    std::shared_ptr<Held> before;
    if (transactions > 0)
        before = std::make_shared<Held>(Held{rows, rowids, bookmarks, position});
    Q_EMIT q->aboutToReset();
    int kept = 0;
    size_t next = 0;
    int removedBelowPosition = 0;
    for (int r = 0; r < loaded(); ++r) {
        if (next < ascending.size() && ascending[next] == r) {
            ++next;
            if (r < position)
                ++removedBelowPosition;
            continue;
        }
        if (kept != r) {
            rows[size_t(kept)] = rows[size_t(r)];
            rowids[size_t(kept)] = rowids[size_t(r)];
            bookmarks[size_t(kept)] = bookmarks[size_t(r)];
        }
        ++kept;
    }
    rows.resize(size_t(kept));
    rowids.resize(size_t(kept));
    bookmarks.resize(size_t(kept));
    if (mode != EditMode::Add)
        position = std::min(position - removedBelowPosition, kept - 1);
    Q_EMIT q->resetDone();
    if (before) {
        journal([this, before] {
            Q_EMIT q->aboutToReset();
            rows = std::move(before->rows);
            rowids = std::move(before->rowids);
            bookmarks = std::move(before->bookmarks);
            position = before->position;
            Q_EMIT q->resetDone();
        });
    }
}

void RecordSet::Private::journal(std::function<void()> restore)
{
    if (transactions > 0)
        undo.push_back(std::move(restore));
}

RecordSet::RecordSet(QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(this))
{
}

RecordSet::~RecordSet() = default;

void RecordSet::open(const ConnectionInfo& info, const QString& sql, const QVariantList& params, const Options& options)
{
    if (!d->ownConnection || !d->connection || !(d->info == info)) {
        d->reader.reset();
        d->connection = Connection::open(info);
        d->info = info;
        d->ownConnection = true;
    }
    d->sql = sql;
    d->params = params;
    d->options = options;
    requery();
}

void RecordSet::open(const ConnectionPtr& connection, const QString& sql, const QVariantList& params,
                     const Options& options)
{
    d->reader.reset();
    d->connection = connection;
    d->info = connection->info();
    d->ownConnection = false;
    d->sql = sql;
    d->params = params;
    d->options = options;
    requery();
}

void RecordSet::requery()
{
    if (!d->connection)
        throw Error(tr("O conjunto de registos não tem ligação à base de dados."));
    Q_EMIT aboutToReset();
    d->reader.reset();
    d->clearRows();
    d->open = false;
    try {
        d->prepare();
        d->open = true;
        d->fetch(d->ownConnection ? std::max(1, d->options.chunkSize) : 0);
    } catch (const Error&) {
        d->reader.reset();
        d->fields.clear();
        d->clearRows();
        d->open = false;
        Q_EMIT resetDone();
        throw;
    }
    d->position = d->loaded() > 0 ? 0 : -1;
    Q_EMIT resetDone();
    Q_EMIT positionChanged(d->position);
}

void RecordSet::requery(const QVariantList& params)
{
    d->params = params;
    requery();
}

void RecordSet::close()
{
    Q_EMIT aboutToReset();
    d->reader.reset();
    d->clearRows();
    d->fields.clear();
    d->open = false;
    d->connection.reset();
    d->ownConnection = false;
    Q_EMIT resetDone();
}

bool RecordSet::isOpen() const { return d->open; }
const QString& RecordSet::sql() const { return d->sql; }
const QVariantList& RecordSet::parameters() const { return d->params; }
ConnectionPtr RecordSet::connection() const { return d->connection; }
int RecordSet::fieldCount() const { return d->width(); }
const Field& RecordSet::field(int index) const { return d->fields.at(size_t(index)); }
const std::vector<Field>& RecordSet::fields() const { return d->fields; }
const QString& RecordSet::baseTable() const { return d->baseTable; }

int RecordSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < d->width(); ++i)
        if (d->fields[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool RecordSet::canUpdate() const
{
    return d->open && !d->options.readOnly && !d->baseTable.isEmpty() && d->offset == 1;
}

int RecordSet::recordCount()
{
    d->finishReading();
    return d->loaded();
}

int RecordSet::loadedCount() const { return d->loaded(); }
bool RecordSet::canFetchMore() const { return d->reader != nullptr; }

int RecordSet::fetchMore(int rows)
{
    return d->fetch(rows > 0 ? rows : std::max(1, d->options.chunkSize));
}

void RecordSet::fetchAll() { d->finishReading(); }

Bookmark RecordSet::bookmark(int row) const
{
    return row >= 0 && row < d->loaded() ? d->bookmarks[size_t(row)] : NoBookmark;
}

int RecordSet::rowOf(Bookmark bookmark) const
{
    const auto it = std::lower_bound(d->bookmarks.begin(), d->bookmarks.end(), bookmark);
    return it != d->bookmarks.end() && *it == bookmark ? int(it - d->bookmarks.begin()) : -1;
}

qint64 RecordSet::rowid(int row) const { return d->rowids.at(size_t(row)); }

QVariant RecordSet::storedValue(int row, int field) const
{
    if (row < 0 || row >= d->loaded() || field < 0 || field >= d->width())
        return {};
    return d->packed.value(d->rows[size_t(row)], field);
}


QVariant RecordSet::value(int row, int field) const
{
    if (field < 0 || field >= d->width())
        return {};
    if (d->mode != EditMode::None && row == d->position)
        return d->pending.value(field);
    return storedValue(row, field);
}

int RecordSet::position() const { return d->position; }
bool RecordSet::bof() const { return d->position < 0 || d->loaded() == 0; }

bool RecordSet::eof()
{
    while (d->position >= d->loaded() - 1 && d->reader && d->fetch(std::max(1, d->options.chunkSize)) > 0) {
    }
    return d->position >= d->loaded() || d->loaded() == 0;
}

bool RecordSet::isEmpty()
{
    if (d->loaded() == 0 && d->reader)
        fetchMore();
    return d->loaded() == 0;
}

void RecordSet::move(int row)
{
    d->requireOpen();
    while (row >= d->loaded() && d->reader && fetchMore() > 0) {
    }
    row = std::clamp(row, -1, d->loaded());
    if (row == d->position && d->mode != EditMode::Add)
        return;
    if (d->mode != EditMode::None) {
        if (isDirty())
            update();
        else
            cancelUpdate();
    }
    d->position = std::clamp(row, -1, d->loaded());
    Q_EMIT positionChanged(d->position);
}

void RecordSet::moveFirst() { move(0); }
void RecordSet::moveLast() { fetchAll(); move(d->loaded() - 1); }
void RecordSet::moveNext() { move(d->position + 1); }
void RecordSet::movePrevious() { move(d->position - 1); }

QVariant RecordSet::value(int field) const { return value(d->position, field); }
QVariant RecordSet::value(const QString& fieldName) const { return value(fieldIndex(fieldName)); }
RecordSet::EditMode RecordSet::editMode() const { return d->mode; }

bool RecordSet::isDirty() const
{
    return d->mode != EditMode::None && std::find(d->dirty.begin(), d->dirty.end(), 1) != d->dirty.end();
}

void RecordSet::setValue(int field, const QVariant& value)
{
    d->requireUpdatable();
    if (field < 0 || field >= d->width())
        throw Error(tr("O campo %1 não existe.").arg(field));
    const Field& f = d->fields[size_t(field)];
    if (!f.writable)
        throw Error(tr("O campo \"%1\" não pode ser alterado.").arg(f.name));
    QVariant converted;
    QString refusal;
    if (!CellFormat::convert(value, f, converted, refusal))
        throw Error(refusal);
    if (d->mode == EditMode::None) {
        if (d->position < 0 || d->position >= d->loaded())
            throw Error(tr("Não há registo actual."));
        if (d->rowids[size_t(d->position)] == NoRowid)
            throw Error(tr("Este registo não tem linha na tabela \"%1\".").arg(d->baseTable));
        d->pending = d->row(d->position);
        d->dirty.assign(size_t(d->width()), 0);
        d->setMode(EditMode::Edit);
    }
    d->pending[field] = converted;
    d->dirty[size_t(field)] = 1;
    Q_EMIT rowChanged(d->position);
}

void RecordSet::setValue(const QString& fieldName, const QVariant& value)
{
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw Error(tr("O campo \"%1\" não existe.").arg(fieldName));
    setValue(i, value);
}

void RecordSet::addNew()
{
    d->requireUpdatable();
    if (d->mode != EditMode::None) {
        if (isDirty())
            update();
        else
            cancelUpdate();
    }
    d->finishReading();
    d->pending = QVariantList();
    for (int i = 0; i < d->width(); ++i)
        d->pending << QVariant();
    d->dirty.assign(size_t(d->width()), 0);
    d->position = d->loaded();
    d->setMode(EditMode::Add);
    Q_EMIT positionChanged(d->position);
    Q_EMIT rowChanged(d->position);
}

void RecordSet::update()
{
    if (d->mode == EditMode::None)
        return;
    d->requireUpdatable();
    const bool adding = d->mode == EditMode::Add;
    if (!adding && !isDirty()) {
        cancelUpdate();
        return;
    }
    const RowWriter writer(d->connection, d->baseTable, d->fields);
    RowWrite w;
    w.connection = d->connection;
    {
        const auto unit = d->beginWriting();
        if (adding) {
            w.kind = RowWrite::Kind::Insert;
            w.rowid = writer.insert(d->pending, d->dirty);
        } else {
            w.kind = RowWrite::Kind::Update;
            w.bookmark = d->bookmarks[size_t(d->position)];
            w.rowid = d->rowids[size_t(d->position)];
            w.original = d->row(d->position);
            writer.update(w.rowid, d->pending, d->dirty);
        }
        w.values = writer.reread(w.rowid, d->pending);
        if (d->hook)
            d->hook(w);
        unit->commit();
    }
    if (adding) {
        const int at = d->loaded();
        const Bookmark bm = d->nextBookmark++;
        // Still adding while the row goes in: views see it take the new row's place.
        d->insertRow(at, bm, w.rowid, w.values);
        d->pending.clear();
        d->dirty.clear();
        d->position = at;
        d->setMode(EditMode::None);
        d->journal([this, bm] {
            const int r = rowOf(bm);
            if (r >= 0)
                d->takeRow(r);
        });
        Q_EMIT positionChanged(at);
    } else {
        const int r = d->position;
        d->setRow(r, w.values);
        d->pending.clear();
        d->dirty.clear();
        d->setMode(EditMode::None);
        d->journal([this, bm = w.bookmark, old = w.original] {
            const int at = rowOf(bm);
            if (at >= 0) {
                d->setRow(at, old);
                Q_EMIT rowChanged(at);
            }
        });
        Q_EMIT rowChanged(r);
    }
}

void RecordSet::cancelUpdate()
{
    if (d->mode == EditMode::None)
        return;
    const int r = d->position;
    d->pending.clear();
    d->dirty.clear();
    d->setMode(EditMode::None);
    Q_EMIT rowChanged(r);
}

void RecordSet::remove()
{
    if (d->position < 0 || d->position >= d->loaded())
        throw Error(tr("Não há registo actual."));
    remove({d->bookmarks[size_t(d->position)]});
}

void RecordSet::remove(const QList<Bookmark>& rows)
{
    d->requireUpdatable();
    std::vector<int> indexes;
    for (Bookmark bm : rows) {
        const int r = rowOf(bm);
        if (r >= 0 && std::find(indexes.begin(), indexes.end(), r) == indexes.end())
            indexes.push_back(r);
    }
    if (indexes.empty())
        return;
    const RowWriter writer(d->connection, d->baseTable, d->fields);
    {
        const auto unit = d->beginWriting();
        for (int r : indexes) {
            if (d->rowids[size_t(r)] == NoRowid)
                throw Error(tr("Este registo não tem linha na tabela \"%1\".").arg(d->baseTable));
            RowWrite w;
            w.kind = RowWrite::Kind::Delete;
            w.connection = d->connection;
            w.bookmark = d->bookmarks[size_t(r)];
            w.rowid = d->rowids[size_t(r)];
            w.original = d->row(r);
            w.values = w.original;
            if (d->hook)
                d->hook(w);
            writer.remove(w.rowid);
        }
        unit->commit();
    }
    if (d->mode == EditMode::Edit && std::find(indexes.begin(), indexes.end(), d->position) != indexes.end())
        cancelUpdate();
    if (indexes.size() > 16) {
        std::sort(indexes.begin(), indexes.end());
        d->takeRows(indexes);
        Q_EMIT positionChanged(d->position);
        return;
    }
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    for (int r : indexes) {
        const Bookmark bm = d->bookmarks[size_t(r)];
        const qint64 key = d->rowids[size_t(r)];
        const QVariantList old = d->takeRow(r);
        d->journal([this, bm, key, old] {
            const auto it = std::lower_bound(d->bookmarks.begin(), d->bookmarks.end(), bm);
            d->insertRow(int(it - d->bookmarks.begin()), bm, key, old);
        });
    }
    Q_EMIT positionChanged(d->position);
}

void RecordSet::setWriteHook(WriteHook hook) { d->hook = std::move(hook); }

bool RecordSet::transact(const std::function<bool(const ConnectionPtr&)>& work)
{
    d->requireOpen();
    const size_t mark = d->undo.size();
    const auto restore = [this, mark] {
        while (d->undo.size() > mark) {
            auto step = std::move(d->undo.back());
            d->undo.pop_back();
            step();
        }
    };
    ++d->transactions;
    bool committed = false;
    try {
        const auto unit = d->beginWriting();
        if (work(d->connection)) {
            unit->commit();
            committed = true;
        }
    } catch (...) {
        --d->transactions;
        restore();
        throw;
    }
    --d->transactions;
    if (!committed)
        restore();
    else if (d->transactions == 0)
        d->undo.clear();
    return committed;
}

bool RecordSet::inTransaction() const { return d->transactions > 0; }

} // namespace db
