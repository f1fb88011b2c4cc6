/*
 * Parses a prompt markup whose <a href> links name parameters into parameters plus the literal
 * pieces between links, keeps each parameter's current text, and renders the markup back with
 * those values. setMarkup fills m_params, m_pieces and m_links together, so pieces always number
 * one more than links, and html() interleaves them again. The lookups and setValue go through
 * find, which reports an unknown name and answers empty. Helpers in the anonymous namespace turn
 * markup into plain text, read attributes and find the prompt before a link.
 */
#include "ui/param_list.h"

#include "data/checked_names.h"

#include <QRegularExpression>

namespace zelvar::ui {

namespace {

// The text a link shows for an empty value; it is read as empty when parsing and drawn for a blank
// value, so a round trip keeps the value empty.
const QString kEmptyShown = QStringLiteral("?");

// The few entities a hand-written markup uses; anything else stays as written.
QString decodeEntities(const QString &text)
{
    // Without an ampersand there is nothing to decode, and the text is returned as it is.
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString out;
    // at marks where the text not yet copied starts; each match copies the gap before it, then the
    // decoded character or the entity as written.
    qsizetype at = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString e = m.captured(1);
        QString decoded;
        if (e.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)) {
            bool ok = false;
            const uint code = e.mid(2).toUInt(&ok, 16);
            // Zero and numbers beyond the Unicode range decode to nothing, so the entity is kept
            // as written.
            if (ok && code > 0 && code <= 0x10FFFF)
                decoded = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else if (e.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = e.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF)
                decoded = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else if (e == QLatin1String("lt")) {
            decoded = QStringLiteral("<");
        } else if (e == QLatin1String("gt")) {
            decoded = QStringLiteral(">");
        } else if (e == QLatin1String("amp")) {
            decoded = QStringLiteral("&");
        } else if (e == QLatin1String("quot")) {
            decoded = QStringLiteral("\"");
        } else if (e == QLatin1String("apos")) {
            decoded = QStringLiteral("'");
        } else if (e == QLatin1String("nbsp")) {
            decoded = QStringLiteral(" ");
        }
        // An unknown name such as &copy; leaves decoded empty, and the entity stays in the output.
        out += decoded.isEmpty() ? m.captured(0) : decoded;
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

// The plain text of a piece of markup: <br> as a line break, other tags dropped.
QString plainText(const QString &markup)
{
    // Line breaks become newlines before the other tags are removed, so promptBefore can split on
    // them.
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString t = markup;
    t.replace(br, QStringLiteral("\n"));
    t.remove(tag);
    // Entities are decoded last, so an encoded &lt; in the text is not taken for a tag and
    // removed.
    return decodeEntities(t);
}

QString attribute(const QString &attributes, const QString &name, bool *present = nullptr)
{
    // Matches name=value with the value in double quotes, in single quotes or bare; captures 2 to
    // 4 hold whichever form was used.
    static const QRegularExpression attr(
        QStringLiteral("([A-Za-z_][\\w-]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
    auto it = attr.globalMatch(attributes);
    while (it.hasNext()) {
        const auto m = it.next();
        // Only the first attribute of that name counts, compared without regard to case.
        if (m.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (present)
            *present = true;
        for (int i = 2; i <= 4; ++i) {
            if (m.capturedStart(i) >= 0)
                return decodeEntities(m.captured(i));
        }
        return QString();
    }
    // present tells an attribute that is missing from one given with an empty value, such as
    // href="".
    if (present)
        *present = false;
    return QString();
}

// For example, the piece "Date:<br>" has the plain text "Date:\n"; the empty last line is skipped,
// the line "Date:" is taken and its colon dropped, giving "Date".
QString promptBefore(const QString &piece)
{
    // A link on a line of its own is prompted by the line above.
    const QStringList lines = plainText(piece).split(QLatin1Char('\n'));
    QString line;
    for (auto it = lines.crbegin(); it != lines.crend() && line.isEmpty(); ++it)
        line = it->trimmed();
    if (line.endsWith(QLatin1Char(':')))
        line.chop(1);
    return line.trimmed();
}

} // namespace

ParamList::ParamList(QObject *parent)
    : QObject(parent)
{
    // An empty list still has one piece, keeping pieces one more than links for html().
    m_pieces << QString();
}

ParamList::ParamList(const QString &markup, QObject *parent)
    : QObject(parent)
{
    setMarkup(markup);
}

void ParamList::setMarkup(const QString &markup)
{
    // Non-greedy and across line breaks, so each <a ...> is matched only up to its own closing
    // </a>.
    static const QRegularExpression link(QStringLiteral("<a\\b([^>]*)>(.*?)</a\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    m_markup = markup;
    m_params.clear();
    m_pieces.clear();
    m_links.clear();

    // piece gathers the markup since the previous parameter link, including any links that name no
    // parameter.
    QString piece;
    qsizetype at = 0;
    auto it = link.globalMatch(markup);
    while (it.hasNext()) {
        const auto m = it.next();
        piece += markup.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        bool hasHref = false;
        const QString attributes = m.captured(1);
        const QString name = attribute(attributes, QStringLiteral("href"), &hasHref).trimmed();
        if (!hasHref || name.isEmpty()) {
            // A link that names no parameter is part of the prompt.
            piece += m.captured(0);
            continue;
        }
        // A name seen before reuses its parameter; its class, props, prompt and initial value come
        // from the first link only.
        int index = indexOf(name);
        if (index < 0) {
            Param p;
            p.name = name;
            // Class words are read upper-cased. MASK counts wherever it stands, but after the
            // first editor word the rest are skipped, so "date edit" gives Date.
            const QStringList words =
                attribute(attributes, QStringLiteral("class")).toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &w : words) {
                if (w == QLatin1String("MASK"))
                    p.masked = true;
                else if (p.cls != ParamClass::Dialog)
                    continue;
                else if (w == QLatin1String("DATE"))
                    p.cls = ParamClass::Date;
                else if (w == QLatin1String("TIME"))
                    p.cls = ParamClass::Time;
                else if (w == QLatin1String("EDIT"))
                    p.cls = ParamClass::Edit;
                else if (w == QLatin1String("LIST"))
                    p.cls = ParamClass::List;
                else if (w == QLatin1String("MENU"))
                    p.cls = ParamClass::Menu;
            }
            // A mask alone is a masked text.
            if (p.masked && p.cls == ParamClass::Dialog)
                p.cls = ParamClass::Edit;
            p.props = attribute(attributes, QStringLiteral("props"));
            // The prompt comes from the piece gathered since the previous parameter link.
            p.prompt = promptBefore(piece);
            const QString text = plainText(m.captured(2));
            // A "?" or blank link text means no initial value.
            p.initial = (text == kEmptyShown || text.trimmed().isEmpty()) ? QString() : text;
            p.value = p.initial;
            index = int(m_params.size());
            m_params.append(p);
        }
        m_pieces.append(piece);
        piece.clear();
        // The link records the parameter's index, so a name linked twice draws the same value at
        // both places.
        m_links.append(index);
    }
    // The markup after the last link becomes the final piece.
    piece += markup.mid(at);
    m_pieces.append(piece);
    emit markupChanged();
}

QStringList ParamList::names() const
{
    QStringList n;
    n.reserve(m_params.size());
    for (const Param &p : m_params)
        n << p.name;
    return n;
}

int ParamList::indexOf(const QString &name) const
{
    // A linear search by exact, case-sensitive name.
    for (int i = 0; i < m_params.size(); ++i) {
        if (m_params[i].name == name)
            return i;
    }
    return -1;
}

const ParamList::Param *ParamList::find(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0) {
        unknownName("parameter", name);
        return nullptr;
    }
    return &m_params[i];
}

QString ParamList::value(const QString &name) const
{
    const Param *p = find(name);
    return p ? p->value : QString();
}

void ParamList::setValue(const QString &name, const QString &value)
{
    // An unknown name is reported by find and nothing changes; the second look-up gives a writable
    // entry, since find returns a const pointer.
    if (!find(name))
        return;
    Param &p = m_params[indexOf(name)];
    // Setting the same text emits nothing, so listeners redraw only on real changes.
    if (p.value == value)
        return;
    p.value = value;
    emit valueChanged(name);
}

QString ParamList::initialValue(const QString &name) const
{
    const Param *p = find(name);
    return p ? p->initial : QString();
}

void ParamList::reset()
{
    // Goes through setValue, so valueChanged is emitted for each parameter whose value differed
    // from its initial text.
    for (const Param &p : std::as_const(m_params))
        setValue(p.name, p.initial);
}

ParamClass ParamList::paramClass(const QString &name) const
{
    const Param *p = find(name);
    return p ? p->cls : ParamClass::Dialog;
}

QStringList ParamList::items(const QString &name) const
{
    const Param *p = find(name);
    // A masked parameter's props is its mask, not items, so it lists none.
    if (!p || (p->cls != ParamClass::List && p->cls != ParamClass::Menu) || p->masked)
        return {};
    // For example, props "yes|no|" gives yes and no.
    QStringList list = p->props.split(QLatin1Char('|'));
    list.removeAll(QString());
    return list;
}

QString ParamList::inputMask(const QString &name) const
{
    const Param *p = find(name);
    return p && p->masked ? p->props : QString();
}

QString ParamList::prompt(const QString &name) const
{
    const Param *p = find(name);
    return p ? p->prompt : QString();
}

QString ParamList::displayHtml(const QString &value)
{
    // An empty value is a "?" wide enough to be clicked.
    if (value.trimmed().isEmpty())
        return QStringLiteral("&nbsp;&nbsp;") + kEmptyShown + QStringLiteral("&nbsp;&nbsp;");
    // \r is dropped so that CRLF line ends give one break each.
    QString text = value;
    text.remove(QLatin1Char('\r'));
    // Escaping runs before the loop; it adds no spaces, so the checks below see the same spaces as
    // the value.
    text = text.toHtmlEscaped();
    // Blanks that rich text would collapse keep their width ("  .  .    ").
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A space becomes &nbsp; at either end, next to another space or next to a line break; a
        // lone space between other characters stays plain so the line can still wrap. For example,
        // "a  b" gives a&nbsp;&nbsp;b, while "a b" stays as it is.
        const bool collapsible = c == QLatin1Char(' ')
            && (i == 0 || i + 1 == text.size() || text.at(i - 1) == QLatin1Char(' ')
                || text.at(i + 1) == QLatin1Char(' ') || text.at(i - 1) == QLatin1Char('\n')
                || text.at(i + 1) == QLatin1Char('\n'));
        if (collapsible)
            out += QStringLiteral("&nbsp;");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("<br>");
        else
            out += c;
    }
    return out;
}

QString ParamList::html() const
{
    QString out;
    for (qsizetype i = 0; i < m_links.size(); ++i) {
        // Pieces go in raw as the markup had them; only the name and the value are escaped, and
        // each link is written anew with its href alone.
        const Param &p = m_params[m_links[i]];
        out += m_pieces[i];
        out += QStringLiteral("<a href=\"") + p.name.toHtmlEscaped() + QStringLiteral("\">") + displayHtml(p.value)
            + QStringLiteral("</a>");
    }
    // A constructed list always has a piece, but an empty list still yields empty text here.
    out += m_pieces.isEmpty() ? QString() : m_pieces.last();
    return out;
}

} // namespace zelvar::ui
