#pragma once

#include <QString>

// The breeder's own record: one row of personal details, and the prizes won.
namespace PersonalInfo {

const QString& details();
// The prizes in the order they were entered.
const QString& prizes();

}
