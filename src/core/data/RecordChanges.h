#pragma once

#include <QObject>
#include <QString>

// Word that a clutch's eggs or a bird's card were written from outside the
// screens (the phone's pages), so that a window showing them reads them again.
class RecordChanges : public QObject {
    Q_OBJECT

public:
    static RecordChanges* instance();

    void clutchWritten(const QString& clutch) { Q_EMIT clutchChanged(clutch); }
    void birdWritten(const QString& identification) { Q_EMIT birdChanged(identification); }

Q_SIGNALS:
    void clutchChanged(const QString& clutch);
    void birdChanged(const QString& identification);
};
