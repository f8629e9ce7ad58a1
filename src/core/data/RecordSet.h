#pragma once

#include "core/data/Connection.h"
#include "core/data/ConnectionInfo.h"
#include "core/data/Values.h"
#include "core/data/Field.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace db {

// A row's identity for as long as the record set holds it (not across requery).
using Bookmark = qint64;
constexpr Bookmark NoBookmark = -1;

// A row write in progress, handed to the write hook inside the open unit of work.
struct RowWrite {
    enum class Kind { Insert, Update, Delete };
    Kind kind = Kind::Update;
    ConnectionPtr connection; // the record set's connection; the unit of work is open on it
    Bookmark bookmark = NoBookmark;
    qint64 rowid = 0;         // key of the base-table row (for Insert: the new row's key)
    QVariantList original;    // the row as stored before the write (empty for Insert)
    QVariantList values;      // the row as it is being written (the deleted row for Delete)
};

struct RecordSetOptions {
    QString baseTable;     // the table written to; empty = the table most columns come from
    bool readOnly = false; // refuse every write
    int chunkSize = 256;   // rows read per fetch while reading on demand
};

// An updatable set of rows over a table or a query, like the data controls of
// the screens. It opens its own connection from a description (normally
// DbConnection::info()) or uses one it is given, reads rows on demand, and
// writes changed rows to the one base table of the query, by that table's
// rowid, each write in a unit of work. Joined and computed columns are read-only.
//
// Every failure is a db::Error carrying the database's own description; a
// refused write leaves the database and the stored values as they were.
class RecordSet : public QObject {
    Q_OBJECT

public:
    enum class EditMode { None, Edit, Add };

    using Options = RecordSetOptions;

    explicit RecordSet(QObject* parent = nullptr);
    ~RecordSet() override;

    // Opens a connection of its own (kept for later opens with the same
    // description) and runs the query with bound parameters. Rows are read on
    // demand; canFetchMore() tells whether more are waiting.
    void open(const ConnectionInfo& info, const QString& sql, const QVariantList& params = {},
              const Options& options = {});
    // Runs the query on a connection shared with others (DbConnection::get()).
    // The whole result is read at once, so no read stays open on it.
    void open(const ConnectionPtr& connection, const QString& sql, const QVariantList& params = {},
              const Options& options = {});
    // Runs the same query again (new parameters if given); pending edits are dropped.
    void requery();
    void requery(const QVariantList& params);
    void close();

    bool isOpen() const;
    const QString& sql() const;
    const QVariantList& parameters() const;
    ConnectionPtr connection() const;

    // Fields, in the query's order.
    int fieldCount() const;
    const Field& field(int index) const;
    const std::vector<Field>& fields() const;
    // Index of a field by name (case-insensitive), -1 when there is none.
    int fieldIndex(const QString& name) const;
    const QString& baseTable() const;
    // Whether rows can be written (a base table with a rowid, not read-only).
    bool canUpdate() const;

    // Rows. loadedCount() rows are in memory; recordCount() reads the rest first.
    int recordCount();
    int loadedCount() const;
    bool canFetchMore() const;
    int fetchMore(int rows = 0); // 0 = one chunk; returns the rows read
    void fetchAll();

    Bookmark bookmark(int row) const;
    int rowOf(Bookmark bookmark) const; // -1 when the row is gone
    qint64 rowid(int row) const;
    // The row as stored (pending edits not included).
    QVariant storedValue(int row, int field) const;
    // The row as it stands now: pending edits included for the row in edit, and
    // for the new row when row == loadedCount() while adding.
    QVariant value(int row, int field) const;

    // The current row: -1 before the first (bof), loadedCount() after the last (eof).
    int position() const;
    bool bof() const;
    bool eof(); // reads on when the current row is the last one loaded
    bool isEmpty();
    // Moving off a row with pending edits writes it first (throws when refused).
    void move(int row);
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // The current row's values: pending edits included (storedValue: as stored).
    QVariant value(int field) const;
    QVariant value(const QString& fieldName) const;

    // Editing the current row.
    EditMode editMode() const;
    // Whether the row in edit (or the new row) has values not yet written.
    bool isDirty() const;
    // Converts the value after the field's declared type and keeps it as a
    // pending edit. Throws db::Error for a read-only field, a value that cannot be
    // converted, or a text longer than the field's defined size.
    void setValue(int field, const QVariant& value);
    void setValue(const QString& fieldName, const QVariant& value);
    // Starts a new row after the last one (reads every row first).
    void addNew();
    // Writes the pending edits in one unit of work, with the write hook.
    void update();
    // Drops the pending edits (a new row not yet written disappears).
    void cancelUpdate();
    // Deletes rows from the base table in one unit of work.
    void remove();
    void remove(const QList<Bookmark>& rows);

    // Runs inside each row write, after the row's own statement and before the
    // unit of work is committed. Throwing db::Error refuses the whole write.
    using WriteHook = std::function<void(const RowWrite&)>;
    void setWriteHook(WriteHook hook);

    // Runs work in one unit of work on this record set's connection; row writes
    // and deletions made inside (also through a grid) become part of it. The
    // unit is committed when work returns true, rolled back when it returns false
    // or throws (the exception is passed on); the rows held are restored with it.
    bool transact(const std::function<bool(const ConnectionPtr&)>& work);
    bool inTransaction() const;

Q_SIGNALS:
    // Mirrors of the item-model notifications, so views can follow.
    void aboutToReset();
    void resetDone();
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    // Stored values of a row changed (a write) or its pending edits changed.
    void rowChanged(int row);
    void positionChanged(int row);
    // Editing started or ended (addNew, first setValue, update, cancelUpdate).
    void editModeChanged(db::RecordSet::EditMode mode);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
