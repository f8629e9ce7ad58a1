#pragma once

#include "core/data/RecordSet.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// A drop-down list attached to grid columns: it lists the rows of its own
// record set, stores the code of the row chosen and shows its description
// (over the sexes' CodSexo and Sexo: code CodSexo, shown Sexo); the code is
// never listed.
class GridDropDown : public QObject {
    Q_OBJECT

public:
    explicit GridDropDown(QObject* parent = nullptr);

    // Reads every row of the record set (which stays the caller's). The data
    // field defaults to the first field, the display field to the second (the
    // first when there is only one).
    void setRecordSet(db::RecordSet* records);
    // Reads the list again from its record set (after a requery).
    void reload();
    db::RecordSet* recordSet() const { return m_records; }

    int count() const { return int(m_codes.size()); }
    QVariant code(int row) const { return m_codes.value(row); }
    QString description(int row) const { return m_descriptions.value(row); }
    // The description of a code; the code itself when the list does not hold it.
    QString describe(const QVariant& code) const;
    // The code whose description this is (case-insensitive), or a null value.
    QVariant codeOf(const QString& description) const;

Q_SIGNALS:
    void listChanged();

private:
    void rebuild();

    db::RecordSet* m_records = nullptr;
    int m_dataField = 0;
    int m_displayField = 1;
    QVariantList m_codes;
    QStringList m_descriptions;
    QHash<QString, int> m_byCode;
};
