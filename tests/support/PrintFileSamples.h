/*
 * Builds cross-section and profile print files as UTF-8 bytes from fields a test can change one at
 * a time. CrossSection::bytes writes the header fields, a station count taken from positions, the
 * positions themselves, then each station's hull and deck parts through addPart and point. profile
 * writes a profile header, the point lines exactly as given and, for a bow-and-stern kind, a
 * marker line and the stern block.
 */
#pragma once
// Small print files built in code, so each test shows the lines it depends on.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

namespace samples {

// One station's outlines, (x, height) points from the centre line out.
struct StationOutline
{
    QList<QPointF> hull;
    QList<QPointF> deck;
};

struct CrossSection
{
    QString name = QStringLiteral("Test Boat");
    QString date = QStringLiteral("2026-03-01 10:00");
    QString skinLine = QStringLiteral("SKIN NO");
    QString thickness = QStringLiteral("0");
    QString interval = QStringLiteral("50");
    QString scale = QStringLiteral("1:10");
    QStringList positions{QStringLiteral("100")};
    bool skinFields = false; // point lines carry four fields
    QString lineEnd = QStringLiteral("\n");
    // Station i's outlines, where set; else hull (0, -100 - i), (200, 50) and deck
    // (0, 150 + i), (200 + i, 50).
    std::function<StationOutline(int)> outline;

    QByteArray bytes() const
    {
        QStringList l{QStringLiteral("xsVSPF test"),
                      name,
                      date,
                      skinLine,
                      thickness,
                      QStringLiteral("-"),
                      QString::number(positions.size()),
                      QStringLiteral("-"),
                      interval,
                      QStringLiteral("-"),
                      scale,
                      QStringLiteral("-")};
        l += positions;
        for (int i = 0; i < positions.size(); ++i) {
            const StationOutline o = outline ? outline(i)
                                             : StationOutline{{{0, -100.0 - i}, {200, 50}},
                                                              {{0, 150.0 + i}, {200.0 + i, 50}}};
            // Two "s" lines open each station's block, and a lone "-" separates its hull part from
            // its deck part.
            l << QStringLiteral("s") << QStringLiteral("s");
            addPart(l, QStringLiteral("hull"), o.hull);
            l << QStringLiteral("-");
            addPart(l, QStringLiteral("deck"), o.deck);
        }
        // Lines are joined with lineEnd and one more is appended, so the last line is terminated
        // too.
        return (l.join(lineEnd) + lineEnd).toUtf8();
    }
    void addPart(QStringList& l, const QString& name, const QList<QPointF>& points) const
    {
        // Each part is its name, then its point count taken from the list itself so it always
        // matches, then one line per point.
        l << name << QString::number(points.size());
        for (const QPointF& p : points)
            l << point(p.x(), p.y());
    }
    QString point(double x, double y) const
    {
        QString s = QString::number(x) + QLatin1Char('\t') + QString::number(y);
        // With skinFields each line gains a skin point offset by (+3, -3): (200, 50) becomes
        // "200\t50\t203\t47".
        if (skinFields)
            s += QLatin1Char('\t') + QString::number(x + 3) + QLatin1Char('\t') +
                 QString::number(y - 3);
        return s;
    }
};

// A profile file; `points` are whole point lines, `stern` the second block of a
// bow-and-stern file.
inline QByteArray profile(const QString& kind, const QStringList& points,
                          const QStringList& stern = {}, const QString& count = QString())
{
    // The count line is the number of point lines unless count is non-null, so a passed count can
    // disagree with the points that follow.
    QStringList l{QStringLiteral("pfVSPF test"),
                  QStringLiteral("-"),
                  QStringLiteral("Test Boat"),
                  QStringLiteral("2026-03-01 11:00"),
                  QStringLiteral("-"),
                  QStringLiteral("520"),
                  QStringLiteral("-"),
                  count.isNull() ? QString::number(points.size()) : count,
                  kind,
                  QStringLiteral("-")};
    l += points;
    // Only this exact kind gets the "stern follows" marker and the stern lines; for any other kind
    // stern is ignored.
    if (kind == QLatin1String("Bow & Stern")) {
        l << QStringLiteral("stern follows");
        l += stern;
    }
    return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace samples
