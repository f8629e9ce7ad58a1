#pragma once

#include <QString>

// One bird of a pedigree: its identification and its ring. A bird the breeding
// register does not lead to has both empty.
class CAve {
public:
    CAve() = default;
    CAve(const QString& ave, const QString& anilha)
        : m_ave(ave), m_anilha(anilha)
    {
    }

    const QString& Ave() const { return m_ave; }
    void setAve(const QString& ave) { m_ave = ave; }
    const QString& Anilha() const { return m_anilha; }
    void setAnilha(const QString& anilha) { m_anilha = anilha; }

    friend bool operator==(const CAve&, const CAve&) = default;

private:
    QString m_ave;
    QString m_anilha;
};
