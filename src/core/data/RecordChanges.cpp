#include "core/data/RecordChanges.h"

RecordChanges* RecordChanges::instance()
{
    static RecordChanges changes;
    return &changes;
}
