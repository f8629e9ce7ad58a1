#pragma once

#include "core/grid/data/ShownList.h"
#include "exchange/data/RowSource.h"

namespace exchange {

// The rows of a list as it shows them (ShownList): its columns in their
// order, its rows in their order.
class ModelSource : public RowSource {
public:
    explicit ModelSource(const ShownList& table);

    const std::vector<Column>& columns() const override { return m_columns; }
    bool next(QVariantList& row) override;

private:
    ShownList m_table;
    std::vector<Column> m_columns;
    int m_row = 0;
};

} // namespace exchange
