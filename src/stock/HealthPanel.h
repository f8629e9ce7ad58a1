#pragma once

#include <QGroupBox>

class FormBinder;

// The bird's health notes and its weights at six ages.
class HealthPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit HealthPanel(QWidget* parent = nullptr);

    void bindTo(FormBinder* binder);
};
