#!/usr/bin/env python3
"""Writes the document templates of the commission into templates/.

Every row of TEMPLET in db/04_seed.sql names a template file: one document
kind for one category of offender (natural person, official, legal entity).
This script writes all of them as OpenDocument text files from one
description per kind below; the categories differ only where the documents
do (who the offender is and what is known about them).

A placeholder is a word that begins with "@"; the printing code replaces it
by its value. Each kind is printed by one procedure, and a procedure fills a
fixed list of placeholders in a fixed order (PROCEDURES below). Blocks shared
by several kinds (the offender's particulars, the header) keep only the lines
whose placeholders the kind's procedure fills, so a template never holds a
placeholder that would be left in the printed document.

A paragraph that begins with a condition ("@if_shtraf", "@if_predupr", ...
CONDITIONS below) is printed only when the condition holds for the case;
paragraphs that may vanish so carry no number of their own.

Inline marks in the texts below:
    {dd:NAME}        a drop-down field (the commission's names)
    {bm:NAME:text}   a bookmark around text (an alternative to underline)
    **text**         bold
    \\t              tab;  \\n  line break inside the paragraph

Usage:
    python3 tools/templates/make_templates.py            write templates/*.odt
    python3 tools/templates/make_templates.py --check    list and check them
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ET
import zipfile
from dataclasses import dataclass, field
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "templates"
SEED = ROOT / "db" / "04_seed.sql"

# Fixed time stamps keep regenerated files byte for byte the same.
ZIP_TIME = (2024, 1, 1, 0, 0, 0)
META_DATE = "2024-01-01T00:00:00"

# ---------------------------------------------------------------------------
# Placeholders: groups and the procedures that fill them, in their order

DATE = ["@dp", "@mes", "@year"]
HEARING = ["@dp_r", "@mes_r", "@year_r", "@time"]
NAMES = ["@narushit_io", "@narushit_tp", "@narushit_vp", "@narushit_ip", "@narushit_rp", "@narushit_dp"]
PERSON = ["@dtr_mr", "@adrmg", "@adrreg", "@dlg_mr_ua_tel", "@doc",
          "@family_io_dp", "@family_io_ip", "@family_io_rp"]
ENTITY = ["@naimur", "@inn", "@kpp", "@ua_tel", "@rs", "@ks", "@bank", "@okonx", "@bic",
          "@ogrn", "@okpo", "@ul_okato"]
PAYEE = ["@KBK", "@Naim_Poluchat", "@Inn_Poluchat", "@Kpp_Poluchat", "@Schet", "@OKATO",
         "@Bik_Bank", "@Naim_Bank", "@KS"]
OFFICIAL = ["@podrazdelen", "@upolnom_rp"]
OFFICIAL_DECLINED = ["@podrazdelen_rp", "@podrazdelen_dp", "@upolnom_rp"]
COMMISSION = ["@Naim_AdmK2", "@Naim_AdmK", "@Gorod", "@Naim_Zakon_KoAP", "@Adress_AdmK", "@telephon"]
# Written by the filling of the commission's drop-down lists.
MEMBERS = ["@User_AdmK", "@User_rp_AdmK"]
REVISION = ["@Nom_ReshenRevision", "@Data_ReshenRevision", "@Soderg_ReshenRevision",
            "@Naim_UpolnomRevision"]
# Paragraph conditions: a paragraph that begins with one of these is kept
# only when its condition holds for the case (the mark itself is removed),
# and is removed otherwise. Every procedure knows them.
CONDITIONS = ["@if_shtraf",     # the punishment is an administrative fine
              "@if_predupr",    # the punishment is a warning
              "@if_prekr",      # the case was terminated
              "@if_malozn",     # terminated as trivial, with an oral remark
              "@if_ne_malozn",  # terminated on any other ground
              "@if_neyavka"]    # the offender did not appear at the hearing
# Words that fit the offender: "гражданина"/"гражданки"/"должностного лица"
# and so on; "@lico_ip" is capitalised for the start of a sentence.
SUBJECT_WORDS = ["@lico_rp", "@lico_tp", "@lico_dp", "@lico_ip", "@projiv"]
# Filled cell by cell in a table, not by replacing text.
INVENTORY_CELLS = ["@pnd", "@Naim_Doc_Delo", "@D_Doc_Delo", "@N_Doc_Delo"]
EXAMINED_CELL = "@Rass_Docum"

# Every placeholder the printing code knows.
VOCABULARY = sorted(set(
    DATE + HEARING + NAMES + PERSON + ENTITY + PAYEE + OFFICIAL + OFFICIAL_DECLINED
    + COMMISSION + MEMBERS + REVISION + INVENTORY_CELLS + [EXAMINED_CELL] + CONDITIONS
    + SUBJECT_WORDS + ["@otvody_hodat", "@otm_post", "@otm_data_post"] + [
        "@data_rass_prot", "@data_Prot", "@data_post", "@Data_Post", "@data_rojden",
        "@Data_Zayavlen_Otvod", "@d_old", "@m_old", "@y_old", "@t_old",
        "@d_new", "@m_new", "@y_new", "@t_new", "@D_Begin_Delo", "@D_End_Delo",
        "@narushit", "@Narushitel_rp", "@2narushit", "@2narushit_rp", "@m_rojden",
        "@AdressMg", "@sem", "@zp", "@igdv", "@Pr_yavka", "@pr_vina_vp",
        "@N_Delo", "@NN", "@prot", "@post", "@Nomer_Post", "@nn_izv", "@stat_narush",
        "@2stat_narush", "@st_prec", "@sostnarushen", "@obst_narush", "@obst_smjag",
        "@vid_nakazan", "@UIN", "@Summ_Shtraf", "@Summ_prop", "@Vid_Doc",
        "@reshen_opred", "@Obosnov_Vozvr", "@Naim_AdmK_rp", "@Telephon",
        "@Naim_SSP", "@Naim_SSP_dp", "@FIO_Rukovod", "@FIO_Rukovod_dp", "@IO_Rukovod",
        "@Dolgn_Rukovod_dp", "@Adress_SSP", "@N_FSSP",
        "@Nom_Opred", "@Nom_Opred_Istreb", "@post_prekr_ispoln", "@N_Sopr_Post",
        "@Reshen_Otvod", "@Zayavitel_Otvod", "@User_Otvod", "@Naim_Podved",
        "@Subject_Istreb", "@osnovan_prekr", "@User_Privod", "@Naim_Ispolnitel",
        "@Soderg_Otvod", "@Soderg_Podved", "@Soderg_Istreb", "@Dop_Doc_Istreb",
        "@Soderg_Ispravlen", "@Opred_Ispravlen", "@soderg_prekr", "@comment_otlogen",
    ]), key=str.lower)

DROP_DOWN = re.compile(r"cbFIO_(rp_)?(Pred|ZamPred|OtvSekretar)[0-3]")
PLACEHOLDER = re.compile(r"@[A-Za-z0-9_]+")


def same_placeholder(a, b):
    # Letter case is ignored when the document is filled, so "@Telephon" and
    # "@telephon" are one placeholder; "@KS" (the payee's bank) and "@ks"
    # (the legal entity's) are kept apart here because whichever comes
    # first in a procedure takes both, and a template must not rely on that.
    if a.lower() != b.lower():
        return False
    return a == b if a.lower() == "@ks" else True


@dataclass
class Procedure:
    """A printing procedure: what it fills, in its order of replacement."""
    name: str
    order: list
    lists: bool = True          # fills the commission's drop-down lists
    cells: list = field(default_factory=list)

    def owner(self, placeholder):
        """The entry of the order that takes the placeholder, or None."""
        for entry in self.order + self.cells:
            if entry.lower() == placeholder.lower():
                return entry
        return None

    def fills(self, placeholder):
        entry = self.owner(placeholder)
        return entry is not None and same_placeholder(entry, placeholder)

    def keeps(self, text):
        return all(self.fills(p) for p in PLACEHOLDER.findall(text))


def procedure(name, *parts, **options):
    """A procedure filling parts in their order, then the paragraph
    conditions and the words that fit the offender, as every one does."""
    order = []
    for part in parts:
        order += part if isinstance(part, list) else [part]
    return Procedure(name, order + CONDITIONS + SUBJECT_WORDS, **options)


P_IZV = procedure(
    "Print_Opred_Izv_Word", HEARING, DATE, NAMES, PERSON, OFFICIAL, ENTITY, "@nn_izv",
    "@data_rass_prot", "@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK", "@Telephon", "@Gorod",
    MEMBERS, "@stat_narush", "@Naim_Zakon_KoAP", "@sostnarushen")
P_ISTREB = procedure(
    "Print_Opred_Istreb_Word", DATE, "@Nom_Opred_Istreb", "@stat_narush", "@N_Delo", MEMBERS,
    COMMISSION, "@NN", "@data_Prot", NAMES, PERSON, ENTITY, "@Soderg_Istreb", "@Subject_Istreb",
    "@Dop_Doc_Istreb")
P_OTLOGEN = procedure(
    "Print_Opred_Otlogen_Word", HEARING, DATE, "@Nom_Opred", NAMES, "@Naim_AdmK2", "@Naim_AdmK",
    "@Adress_AdmK", "@Gorod", MEMBERS, "@reshen_opred", "@sostnarushen", "@comment_otlogen",
    OFFICIAL_DECLINED, "@stat_narush", "@Naim_Zakon_KoAP")
P_VOZVRAT = procedure(
    "Print_Opred_Vozvrat_Word", DATE, NAMES, "@adrmg", OFFICIAL_DECLINED, "@Nom_Opred",
    "@Obosnov_Vozvr", "@Naim_AdmK2", "@Adress_AdmK", "@Telephon", "@Gorod", MEMBERS)
_PODVED = [DATE, "@Nom_Opred", "@stat_narush", "@N_Delo", MEMBERS, COMMISSION, "@NN",
           "@data_Prot", NAMES, "@narushit", PERSON, ENTITY, "@Soderg_Podved", "@Naim_Podved"]
P_PODVED = procedure("Print_Opred_Podved_Word", *_PODVED)
P_PODVED_REVISED = procedure("Print_Opred_Podved_Word", *_PODVED, REVISION)
_PRIVOD_HEAD = [DATE, "@Nom_Opred", "@stat_narush", "@N_Delo", MEMBERS, COMMISSION, "@NN",
                "@data_Prot", NAMES, PERSON, ENTITY]
P_PRIVOD = procedure(
    "Print_Opred_Privod_Word", *_PRIVOD_HEAD, "@User_Privod", "@Naim_Ispolnitel",
    "@d_old", "@m_old", "@y_old", "@t_old", "@d_new", "@m_new", "@y_new", "@t_new")
P_ISPRAVLEN = procedure(
    "Print_Opred_Ispravlen_Word", *_PRIVOD_HEAD, "@Soderg_Ispravlen", "@Opred_Ispravlen")
P_PREKR_ISPOLN = procedure(
    "Print_Post_prekr_Ispoln_Word", DATE, "@post_prekr_ispoln", "@stat_narush", "@N_Delo",
    "@post", "@data_post", "@prot", "@data_Prot", MEMBERS, COMMISSION, "@NN", NAMES,
    "@narushit", PERSON, ENTITY, "@soderg_prekr", "@osnovan_prekr")
P_OTVOD = procedure(
    "Print_Opred_Otvod_Word", DATE, "@Nom_Opred", NAMES, "@Naim_AdmK2", "@Naim_AdmK",
    "@Adress_AdmK", "@Gorod", MEMBERS, "@Reshen_Otvod", "@stat_narush", "@N_Delo",
    "@Naim_Zakon_KoAP", "@Data_Zayavlen_Otvod", "@Zayavitel_Otvod", "@User_Otvod",
    "@Soderg_Otvod")
# The protocol is printed from the case list too; that form fills neither the
# official nor "@sem", "@zp", "@igdv", so the template does without them.
P_PROT_RASS = procedure(
    "Print_Doc_Prot_Rass_Word", "@stat_narush", "@N_Delo", MEMBERS, COMMISSION, "@NN", "@post",
    "@data_post", "@prot", "@data_Prot", DATE, NAMES, PERSON, ENTITY, "@sostnarushen",
    "@vid_nakazan", "@Pr_yavka", "@Vid_Doc", "@pr_vina_vp", "@otvody_hodat",
    cells=[EXAMINED_CELL])
_POST_HEAD = ["@sostnarushen", "@obst_narush", "@obst_smjag", "@stat_narush", PAYEE, "@post",
              "@prot", "@NN", "@data_Prot", DATE, OFFICIAL, NAMES]
_POST_ENTITY = _POST_HEAD + [
    ENTITY, "@narushit", "@dtr_mr", "@adrmg", "@dlg_mr_ua_tel", "@doc", "@vid_nakazan", "@UIN",
    "@st_prec", "@2narushit", "@2stat_narush", "@family_io_dp", "@family_io_ip",
    "@family_io_rp", "@data_post", MEMBERS, COMMISSION, "@Pr_yavka", "@otm_post", "@otm_data_post"]
_POST_PERSON = _POST_HEAD + [
    "@dtr_mr", "@adrmg", "@adrreg", "@dlg_mr_ua_tel", "@inn", "@ogrn", "@sem", "@zp", "@igdv",
    "@doc", "@vid_nakazan", "@UIN", "@st_prec", "@2narushit_rp", "@2stat_narush",
    "@family_io_dp", "@family_io_ip", "@family_io_rp", "@data_post", MEMBERS, COMMISSION,
    "@Pr_yavka", "@otm_post", "@otm_data_post"]
P_POST = {"ul": procedure("Print_Post_Word", *_POST_ENTITY),
          "fl": procedure("Print_Post_Word", *_POST_PERSON)}
P_POST["dl"] = P_POST["fl"]
P_POST_REVISED = {"ul": procedure("Print_Post_Word", *_POST_ENTITY, REVISION),
                  "fl": procedure("Print_Post_Word", *_POST_PERSON, REVISION)}
P_POST_REVISED["dl"] = P_POST_REVISED["fl"]
P_IZV_KVIT = procedure(
    "Print_Izv_Kvit_Word", PAYEE, "@narushit", "@adrmg", "@Naim_AdmK", "@Nomer_Post",
    "@Data_Post", "@Summ_Shtraf", "@UIN", lists=False)
# "@N_FSSP" comes from the card page only; a letter printed from the case
# list keeps it for the secretary to number by hand.
P_SSP = procedure(
    "Print_Doc_SSP_Word", DATE, "@Narushitel_rp", "@AdressMg", "@dtr_mr", "@data_rojden",
    "@m_rojden", "@Naim_AdmK_rp", "@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK", "@Telephon",
    "@Nomer_Post", "@Data_Post", "@Summ_Shtraf", "@Naim_SSP_dp", "@Naim_SSP", "@FIO_Rukovod_dp",
    "@FIO_Rukovod", "@IO_Rukovod", "@Dolgn_Rukovod_dp", "@Adress_SSP", "@N_FSSP", MEMBERS)
P_SOPR_POST = procedure(
    "Print_Sopr_Post_Word", DATE, "@N_Sopr_Post", "@stat_narush", "@Gorod", "@Naim_Zakon_KoAP",
    "@Naim_AdmK_rp", "@Naim_AdmK2", "@Adress_AdmK", "@Telephon", "@Nomer_Post", "@Data_Post",
    "@Summ_Shtraf", "@Summ_prop", "@family_io_dp", "@family_io_ip", "@family_io_rp",
    "@narushit", "@adrmg", MEMBERS)
P_TITUL = procedure(
    "title page", "@N_Delo", "@D_Begin_Delo", "@D_End_Delo", "@Naim_AdmK2", "@Naim_AdmK",
    "@Adress_AdmK", "@Telephon", "@Gorod", "@Naim_Zakon_KoAP", "@dtr_mr", "@adrmg", "@adrreg",
    "@dlg_mr_ua_tel", "@doc", "@stat_narush", "@narushit", "@narushit_io", "@narushit_ip",
    "@narushit_rp", "@narushit_vp", "@narushit_tp", ENTITY, lists=False)
P_OPIS = procedure("inventory", "@N_Delo", "@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK",
                   lists=False, cells=INVENTORY_CELLS)

# ---------------------------------------------------------------------------
# Document blocks


@dataclass
class P:
    """A paragraph: a style and a text with inline marks."""
    style: str
    text: str


@dataclass
class Table:
    widths: list                 # column widths, cm
    rows: list                   # rows of cells; a cell is a text or a list of P
    header_rows: int = 0
    borders: bool = True
    cell_style: str = "Zelvar_Cell"


@dataclass
class Category:
    code: str        # fl, dl, ul: the end of the file name
    narushen: int

    @property
    def ul(self):
        return self.code == "ul"


FL, DL, UL = Category("fl", 2), Category("dl", 1), Category("ul", 0)
CATEGORIES = {c.narushen: c for c in (FL, DL, UL)}

# Text width of the page (A4 less margins of 3 cm and 2 cm), cm.
TEXT_WIDTH = 16.0


def title(text):
    return P("Zelvar_Title", text)


def subtitle(text):
    return P("Zelvar_Subtitle", text)


def body(text):
    return P("Zelvar_Body", text)


def plain(text):
    return P("Zelvar_Plain", text)


def section(text):
    return P("Zelvar_Section", text)


def note(text):
    return P("Zelvar_Note", text)


def basis(text):
    """The paragraph "Руководствуясь …," kept on the page of what it leads to."""
    return P("Zelvar_BodyKeep", text)


def fill_line(text):
    """A text followed by a line to write on, to the right margin."""
    return P("Zelvar_FillLine" if text else "Zelvar_BlankLine", text + "\t")


def new_page(text):
    return P("Zelvar_TitleNewPage", text)


def header(p):
    """The commission's name and address at the top of a document."""
    address = "@Adress_AdmK" + (", тел. @Telephon" if p.fills("@Telephon") else "")
    return [P("Zelvar_Org", "@Naim_AdmK2"), P("Zelvar_OrgAddress", address)]


def date_place():
    return P("Zelvar_DatePlace", "@dp@mes @year г.\t@Gorod")


# A date to be written by hand.
BLANK_DATE = "«____» ____________ 20___ г."

ROLES = {
    "pred": ("Председатель\nадминистративной комиссии", "cbFIO_Pred"),
    "chair": ("Председательствующий", "cbFIO_Pred"),
    "zam": ("Заместитель председателя\nадминистративной комиссии", "cbFIO_ZamPred"),
    "sekr": ("Ответственный секретарь\nадминистративной комиссии", "cbFIO_OtvSekretar"),
    "sekr_short": ("Ответственный секретарь", "cbFIO_OtvSekretar"),
}


def addressee(lines):
    return P("Zelvar_Addressee", "\n".join(lines))


def sign(role, digit=0):
    """A signature line. The lists in the nominative hold names as they are
    signed (initials first), so they stand only here; the running text
    names the members from the lists in the genitive."""
    label, control = ROLES[role]
    return P("Zelvar_Sign", f"{label}\t________________\t{{dd:{control}{digit}}}")


def signatures(*roles, digit=0):
    return [sign(role, digit) for role in roles]


def chaired(what="председателя комиссии"):
    """The commission acting through its chairman (genitive name list)."""
    return f"@Naim_AdmK в лице {what} {{dd:cbFIO_rp_Pred0}}"


def in_session():
    """The commission sitting as a collegial body."""
    return ("@Naim_AdmK в составе: председательствующего — {dd:cbFIO_rp_Pred0}, ответственного "
            "секретаря — {dd:cbFIO_rp_OtvSekretar0}, членов комиссии: @User_rp_AdmK")


def article():
    return "@stat_narush @Naim_Zakon_KoAP"


KOAP = "Кодекса Российской Федерации об административных правонарушениях"
# After its first full name in a document the Code is cited short.
KOAP_SHORT = "КоАП РФ"


def abbreviate(blocks):
    """The Code's full name in the first paragraph that cites it and is
    always printed, with the short name defined there; the short name after
    it. A conditional paragraph before that keeps the full name; a second
    document in the file (the notice) defines the name again, and a document
    citing the Code once has no use for the short name."""
    out = []
    starts = [i for i, b in enumerate(blocks)
              if i == 0 or isinstance(b, P) and b.style == "Zelvar_TitleNewPage"]
    for start, end in zip(starts, starts[1:] + [len(blocks)]):
        document = blocks[start:end]
        cited = sum(b.text.count(KOAP) for b in document if isinstance(b, P))
        defined = False
        for block in document:
            if isinstance(block, P) and KOAP in block.text and cited > 1:
                text = block.text
                if defined:
                    text = text.replace(KOAP, KOAP_SHORT)
                elif not CONDITION.match(text):
                    head, tail = text.split(KOAP, 1)
                    # Within parentheses the short name is defined after a comma.
                    inside = head.count("(") > head.count(")")
                    short = (f", далее — {KOAP_SHORT}" if inside
                             else f" (далее — {KOAP_SHORT})")
                    text = f"{head}{KOAP}{short}" + tail.replace(KOAP, KOAP_SHORT)
                    defined = True
                block = P(block.style, text)
            out.append(block)
    return out


def when(condition, text):
    """A paragraph's text kept only when the condition holds."""
    assert condition in CONDITIONS
    return condition + text


def offender(c, p):
    """The offender after "в отношении" (genitive)."""
    if c.ul:
        if p.fills("@naimur"):
            return "юридического лица @naimur"
        return "юридического лица (законный представитель — @narushit_ip)"
    return "@lico_rp @narushit_rp"


def first_kept(p, *texts):
    for text in texts:
        if p.keeps(text):
            return text
    return None


def particulars(c, p, full=False):
    """What is known of the offender, one line each; a line is left out when
    the procedure does not fill its placeholders. full adds the lines that
    only the decisions and the protocol of the hearing carry."""
    if c.ul:
        lines = [
            ["ИНН @inn, КПП @kpp, ОГРН @ogrn"],
            ["адрес места нахождения, телефон: @ua_tel"],
        ]
        if full:
            lines += [["расчетный счет @rs, корреспондентский счет @ks, банк: @bank, БИК @bic",
                       "расчетный счет @rs, банк: @bank, БИК @bic"],
                      ["ОКПО @okpo, ОКОНХ @okonx, ОКАТО @ul_okato"]]
        lines += [
            ["законный представитель: @narushit_ip", "законный представитель: @narushit"],
            ["документ, удостоверяющий личность законного представителя: @doc"],
        ]
    else:
        work = ["место работы, должность, телефон: @dlg_mr_ua_tel"]
        lines = [
            ["дата и место рождения: @dtr_mr"],
            ["адрес места жительства: @adrmg"],
            ["адрес регистрации: @adrreg"],
            work,
        ]
        if c.code == "dl":
            lines.remove(work)
            lines.insert(0, work)
        if full:
            lines.append(["семейное положение: @sem; количество иждивенцев: @igdv; "
                          "заработная плата (пенсия): @zp"])
        lines.append(["документ, удостоверяющий личность: @doc"])
    kept = [text for text in (first_kept(p, *alternatives) for alternatives in lines) if text]
    return [P("Zelvar_Detail", text + (";" if i + 1 < len(kept) else "."))
            for i, text in enumerate(kept)]


def numbered(items):
    return [body(f"{i}. {text}") for i, text in enumerate(items, 1)]


def appeared(c):
    """Whether the offender appeared at the hearing; "@Pr_yavka" says how an
    absent one was notified. An official is named without "должностное
    лицо", which would want the verb in the neuter."""
    if c.ul:
        return "Юридическое лицо @naimur на рассмотрение дела @Pr_yavka."
    if c.code == "dl":
        return "@narushit_ip на рассмотрение дела @Pr_yavka."
    return "@lico_ip @narushit_ip на рассмотрение дела @Pr_yavka."


def heard_in_absence(c):
    """Why the case could be heard without the offender (ч. 2 ст. 25.1;
    for a legal entity also ч. 3 ст. 25.4)."""
    basis = ("часть 2 статьи 25.1, часть 3 статьи 25.4" if c.ul else "часть 2 статьи 25.1")
    return body(when(
        "@if_neyavka",
        "Поскольку имеются данные о надлежащем извещении лица, в отношении которого "
        "ведется производство по делу, о месте и времени рассмотрения дела и от него не "
        "поступило ходатайство об отложении рассмотрения дела, дело рассмотрено в его "
        f"отсутствие ({basis} {KOAP})."))


APPEAL = ("Постановление может быть обжаловано в течение десяти дней со дня вручения или "
          "получения копии постановления в порядке, предусмотренном статьями 30.1–30.3 "
          f"{KOAP}.")


def payment_terms(c):
    """The paragraphs of a decision that imposes a fine: where to pay it and
    what comes of not paying it (ч. 1 ст. 20.25: arrest and compulsory work
    are for natural persons; a legal entity incurs only the double fine)."""
    if c.ul:
        sanction = ("наложение административного штрафа в двукратном размере суммы "
                    "неуплаченного административного штрафа")
    else:
        sanction = ("наложение административного штрафа в двукратном размере суммы "
                    "неуплаченного административного штрафа, но не менее одной тысячи рублей, "
                    "либо административный арест на срок до пятнадцати суток, либо обязательные "
                    "работы на срок до пятидесяти часов")
    return [
        body(when("@if_shtraf",
                  "Административный штраф подлежит уплате не позднее шестидесяти дней со дня "
                  "вступления постановления в законную силу (часть 1 статьи 32.2 " + KOAP + ") "
                  "по следующим реквизитам: получатель — @Naim_Poluchat, ИНН @Inn_Poluchat, КПП "
                  "@Kpp_Poluchat, ОКТМО @OKATO, номер счета получателя @Schet, банк получателя — "
                  "@Naim_Bank, БИК @Bik_Bank, корреспондентский счет @KS, КБК @KBK, УИН @UIN.")),
        body(when("@if_shtraf",
                  "Неуплата административного штрафа в срок, предусмотренный " + KOAP + ", "
                  f"влечет {sanction} (часть 1 статьи 20.25 {KOAP}). При отсутствии документа, "
                  "свидетельствующего об уплате административного штрафа, по истечении этого "
                  "срока постановление направляется судебному приставу-исполнителю для "
                  f"взыскания штрафа в принудительном порядке (часть 5 статьи 32.2 {KOAP}).")),
    ]


WARNING_EXECUTED = when(
    "@if_predupr",
    "Постановление о назначении административного наказания в виде предупреждения исполняется "
    f"вручением или направлением его копии (статья 32.1 {KOAP}).")


def received(in_force=True):
    notes = [note(f"Копию постановления получил(а): ________________ @family_io_ip {BLANK_DATE}")]
    if in_force:
        notes.append(note(f"Постановление вступило в законную силу {BLANK_DATE}"))
    return notes


# ---------------------------------------------------------------------------
# The kinds of documents. Each function returns the document's blocks for a
# category c; p is the procedure that prints it.


def opred_izv(c, p):
    if c.ul:
        call = "законного представителя юридического лица @naimur — @narushit_vp"
        to = ["Руководителю", "(законному представителю)", "@naimur", "@narushit_dp", "@ua_tel"]
        whom = "юридического лица @naimur"
        bring = ("Законному представителю юридического лица необходимо иметь при себе документ, "
                 "удостоверяющий личность, и документ, подтверждающий его служебное положение; "
                 "защитнику — доверенность.")
    else:
        call = "@narushit_vp"
        to = ["@narushit_dp", "@adrmg"]
        whom = "Вас"
        bring = "При себе необходимо иметь документ, удостоверяющий личность."
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ"),
        subtitle("о назначении времени и места рассмотрения дела об административном "
                 "правонарушении"),
        date_place(),
        body(f"{chaired()}, рассмотрев при подготовке к рассмотрению дела протокол об "
             "административном правонарушении за подписью должностного лица @podrazdelen "
             "@upolnom_rp и другие материалы дела об административном правонарушении, "
             f"предусмотренном {article()}, в отношении {offender(c, p)}:"),
        *particulars(c, p),
        section("УСТАНОВИЛА:"),
        body("В протоколе об административном правонарушении указано:"),
        body("@sostnarushen"),
        body("Обстоятельств, исключающих производство по делу, и обстоятельств, препятствующих "
             "его рассмотрению административной комиссией, не установлено; протокол составлен "
             "правильно, материалов дела достаточно для его рассмотрения по существу."),
        basis(f"Руководствуясь статьей 29.1, пунктом 1 части 1 статьи 29.4 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            "Назначить рассмотрение дела об административном правонарушении на "
            "@dp_r@mes_r @year_r г. в @time по адресу: @Adress_AdmK.",
            f"Вызвать на рассмотрение дела {call}.",
            "Известить лицо, в отношении которого ведется производство по делу, о времени и "
            "месте рассмотрения дела.",
        ]),
        sign("pred"),
        new_page("ИЗВЕЩЕНИЕ № @nn_izv"),
        subtitle("о времени и месте рассмотрения дела об административном правонарушении"),
        addressee(to),
        body("@Naim_AdmK извещает, что рассмотрение дела об административном правонарушении, "
             f"предусмотренном {article()}, в отношении {whom} состоится "
             "**@dp_r@mes_r @year_r г. в @time** по адресу: @Adress_AdmK."),
        body("Лицо, в отношении которого ведется производство по делу об административном "
             "правонарушении, вправе знакомиться со всеми материалами дела, давать объяснения, "
             "представлять доказательства, заявлять ходатайства и отводы, пользоваться "
             "юридической помощью защитника, а также иными процессуальными правами (статья 25.1 "
             f"{KOAP}). Дело может быть рассмотрено в отсутствие указанного лица, если имеются "
             "данные о его надлежащем извещении о месте и времени рассмотрения дела и если от "
             "него не поступило ходатайство об отложении рассмотрения дела либо такое "
             "ходатайство оставлено без удовлетворения."),
        body(bring),
        body("Справки по телефону: @Telephon."),
        sign("zam"),
        note(f"Извещение получил(а): ________________ @family_io_ip {BLANK_DATE}"),
    ]


def opred_istreb(c, p):
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred_Istreb"),
        subtitle("об истребовании дополнительных материалов по делу об административном "
                 "правонарушении № @N_Delo"),
        date_place(),
        body(f"{chaired()}, рассмотрев при подготовке к рассмотрению дела протокол об "
             "административном правонарушении от @data_Prot и другие материалы дела об "
             f"административном правонарушении, предусмотренном {article()}, в отношении "
             f"{offender(c, p)}:"),
        *particulars(c, p),
        section("УСТАНОВИЛА:"),
        body("@Soderg_Istreb"),
        body("Для полного, всестороннего и объективного рассмотрения дела необходимы "
             "дополнительные материалы, без которых рассмотрение дела по существу невозможно."),
        basis(f"Руководствуясь пунктом 2 части 1 статьи 29.4, статьей 26.10 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        body("1. Истребовать у @Subject_Istreb следующие дополнительные материалы:"),
        body("@Dop_Doc_Istreb"),
        *[body(f"{i}. {text}") for i, text in enumerate([
            "Истребуемые материалы направить в административную комиссию по адресу: "
            "@Adress_AdmK (тел. @Telephon) в течение трех дней со дня получения настоящего "
            "определения.",
            "В случае невозможности представить истребуемые материалы в тот же срок уведомить "
            "об этом административную комиссию в письменной форме (часть 3 статьи 26.10 "
            f"{KOAP}). Невыполнение законных требований административной комиссии влечет "
            "ответственность, предусмотренную статьей 17.7 " + KOAP + ".",
        ], 2)],
        sign("pred"),
    ]


def opred_hodat(c, p):
    applicant = ("законного представителя юридического лица @narushit_rp" if c.ul
                 else "@lico_rp @narushit_rp")
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("по ходатайству об отложении рассмотрения дела об административном "
                 "правонарушении"),
        date_place(),
        body(f"{chaired()}, рассмотрев ходатайство {applicant} об отложении рассмотрения дела "
             f"об административном правонарушении, предусмотренном {article()}, возбужденного "
             "на основании протокола об административном правонарушении за подписью "
             "должностного лица @podrazdelen_rp @upolnom_rp,"),
        section("УСТАНОВИЛА:"),
        body("В производстве административной комиссии находится дело об административном "
             "правонарушении. В протоколе об административном правонарушении указано:"),
        body("@sostnarushen"),
        body("Доводы ходатайства и мотивы решения по нему:"),
        body("@comment_otlogen"),
        basis(f"Руководствуясь статьями 24.4, 29.12 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            "@reshen_opred об отложении рассмотрения дела об административном правонарушении.",
            "Рассмотрение дела состоится @dp_r@mes_r @year_r г. в @time по адресу: "
            "@Adress_AdmK.",
            "Копию определения направить лицу, заявившему ходатайство.",
        ]),
        sign("pred"),
    ]


def opred_otlogen(c, p):
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("об отложении рассмотрения дела об административном правонарушении"),
        date_place(),
        body(f"{chaired()}, рассмотрев при подготовке к рассмотрению материалы дела об "
             f"административном правонарушении, предусмотренном {article()}, в отношении "
             f"{offender(c, p)}, возбужденного на основании протокола об административном "
             "правонарушении за подписью должностного лица @podrazdelen_rp @upolnom_rp,"),
        section("УСТАНОВИЛА:"),
        body("В протоколе об административном правонарушении указано:"),
        body("@sostnarushen"),
        body("Рассмотрение дела в назначенное время невозможно по следующей причине:"),
        body("@comment_otlogen"),
        basis(f"Руководствуясь пунктом 3 части 1 статьи 29.4 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            "Рассмотрение дела об административном правонарушении отложить.",
            "Назначить рассмотрение дела на @dp_r@mes_r @year_r г. в @time по адресу: "
            "@Adress_AdmK.",
            "Известить лиц, участвующих в производстве по делу, о времени и месте "
            "рассмотрения дела.",
        ]),
        sign("pred"),
    ]


def opred_vozvrat(c, p):
    if c.ul:
        whom = offender(c, p)
    else:
        whom = "@lico_rp @narushit_rp (адрес места жительства: @adrmg)"
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("о возвращении протокола об административном правонарушении и других "
                 "материалов дела"),
        date_place(),
        body("Административная комиссия в лице председателя комиссии {dd:cbFIO_rp_Pred0}, "
             "рассмотрев при подготовке к рассмотрению дела протокол об административном "
             f"правонарушении и другие материалы дела в отношении {whom}, поступившие из "
             "@podrazdelen_rp (протокол за подписью должностного лица @upolnom_rp),"),
        section("УСТАНОВИЛА:"),
        body("@Obosnov_Vozvr"),
        body("Указанные недостатки не могут быть восполнены при рассмотрении дела."),
        basis(f"Руководствуясь пунктом 4 части 1 статьи 29.4 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            "Возвратить протокол об административном правонарушении и другие материалы дела "
            "в @podrazdelen_dp для устранения недостатков.",
            "Недостатки протокола и других материалов дела устраняются в срок не более трех "
            "суток со дня их поступления; материалы с внесенными изменениями и дополнениями "
            "возвращаются в административную комиссию в течение суток со дня устранения "
            f"недостатков (часть 3 статьи 28.8 {KOAP}).",
        ]),
        sign("pred"),
    ]


def opred_podved(c, p):
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("о передаче протокола об административном правонарушении и других материалов "
                 "дела на рассмотрение по подведомственности"),
        date_place(),
        body(f"{chaired()}, рассмотрев при подготовке к рассмотрению дела протокол от "
             "@data_Prot об административном правонарушении, предусмотренном "
             f"{article()}, и другие материалы дела № @N_Delo в отношении {offender(c, p)}:"),
        *particulars(c, p),
        section("УСТАНОВИЛА:"),
        body("@Soderg_Podved"),
        body("Рассмотрение дела не относится к компетенции административной комиссии."),
        basis(f"Руководствуясь пунктом 5 части 1 статьи 29.4 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            "Протокол об административном правонарушении и другие материалы дела № @N_Delo "
            f"в отношении {offender(c, p)} передать на рассмотрение по подведомственности: "
            "@Naim_Podved.",
            "О передаче материалов дела уведомить лицо, в отношении которого ведется "
            "производство по делу.",
        ]),
        sign("pred"),
    ]


def opred_podved_rass(c, p):
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("о передаче дела об административном правонарушении на рассмотрение по "
                 "подведомственности"),
        date_place(),
        body(f"{in_session()}, рассмотрев дело № @N_Delo об административном правонарушении, "
             f"предусмотренном {article()}, в отношении {offender(c, p)}:"),
        *particulars(c, p),
        section("УСТАНОВИЛА:"),
        body("В ходе рассмотрения дела выяснено, что его рассмотрение не относится к "
             "компетенции административной комиссии:"),
        body("@Soderg_Podved"),
        basis(f"Руководствуясь пунктом 2 части 2 статьи 29.9, статьей 29.12 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            f"Дело об административном правонарушении № @N_Delo в отношении {offender(c, p)} "
            "передать на рассмотрение по подведомственности: @Naim_Podved.",
            "Копию определения направить лицу, в отношении которого ведется производство по "
            "делу.",
        ]),
        *signatures("chair", "sekr_short"),
    ]


def review_decision(what):
    """The decision on a complaint (protest) that the commission carries out."""
    return ("Решением @Naim_UpolnomRevision от @Data_ReshenRevision № @Nom_ReshenRevision, "
            f"вынесенным по результатам рассмотрения жалобы (протеста) на {what}, ")


def opred_otmena_podved(c, p):
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("о направлении дела об административном правонарушении на рассмотрение по "
                 "подведомственности после отмены постановления"),
        date_place(),
        body(f"{chaired()}, рассмотрев материалы дела № @N_Delo об административном "
             f"правонарушении, предусмотренном {article()}, в отношении {offender(c, p)}:"),
        *particulars(c, p),
        section("УСТАНОВИЛА:"),
        body(review_decision("постановление административной комиссии по делу")
             + "постановление отменено, дело направлено на рассмотрение по подведомственности."),
        body("Содержание решения:"),
        body("@Soderg_ReshenRevision"),
        body("@Soderg_Podved"),
        basis(f"Руководствуясь пунктом 5 части 1 статьи 30.7, статьей 29.12 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            "Во исполнение решения от @Data_ReshenRevision № @Nom_ReshenRevision дело об "
            f"административном правонарушении № @N_Delo в отношении {offender(c, p)} направить "
            "на рассмотрение по подведомственности: @Naim_Podved.",
            "Копию определения направить лицу, в отношении которого ведется производство по "
            "делу.",
        ]),
        sign("pred"),
    ]


def opred_privod(c, p):
    if c.ul:
        where = ("(законного представителя юридического лица @naimur; адрес места "
                 "нахождения юридического лица: @ua_tel)")
    else:
        where = "(дата и место рождения: @dtr_mr; адрес места жительства: @adrmg)"
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("о приводе по делу об административном правонарушении № @N_Delo"),
        date_place(),
        body(f"{chaired()}, рассмотрев материалы дела об административном правонарушении, "
             f"предусмотренном {article()}, в отношении {offender(c, p)},"),
        section("УСТАНОВИЛА:"),
        body("Рассмотрение дела было назначено на @d_old@m_old @y_old г. в @t_old. Лицо, "
             "в отношении которого ведется производство по делу, надлежащим образом извещенное "
             "о времени и месте рассмотрения дела, на рассмотрение не явилось, о причинах неявки "
             "не сообщило, ходатайство об отложении рассмотрения дела не заявило."),
        body("Рассмотрение дела отложено на @d_new@m_new @y_new г. в @t_new. Присутствие "
             "указанного лица при рассмотрении дела является обязательным: его неявка "
             "препятствует всестороннему, полному и объективному выяснению обстоятельств дела."),
        basis(f"Руководствуясь частью 3 статьи 29.4, статьей 27.15 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        *numbered([
            f"Подвергнуть приводу @User_Privod {where} для участия в рассмотрении дела об "
            "административном правонарушении, назначенном на @d_new@m_new @y_new г. в @t_new, "
            "по адресу: @Adress_AdmK.",
            "Исполнение определения поручить @Naim_Ispolnitel.",
            "Привод осуществляется в порядке, установленном статьей 27.15 " + KOAP + ".",
        ]),
        sign("pred"),
    ]


def prot_rass(c, p):
    if c.ul:
        who = [P("Zelvar_Detail", "наименование: @naimur;")]
        guilty = "признать юридическое лицо @naimur виновным"
        trivial = ("признать совершенное юридическим лицом @naimur административное "
                   "правонарушение малозначительным, освободить юридическое лицо @naimur")
        ended = "в отношении юридического лица @naimur"
    else:
        who = [P("Zelvar_Detail", "фамилия, имя, отчество: @narushit_ip;")]
        guilty = "признать @narushit_vp @pr_vina_vp"
        trivial = ("признать совершенное @lico_tp @narushit_tp административное правонарушение "
                   "малозначительным, освободить @narushit_vp")
        ended = "в отношении @lico_rp @narushit_rp"
    found = (f"{guilty} в совершении административного правонарушения, предусмотренного "
             f"{article()}")
    return [
        *header(p),
        title("ПРОТОКОЛ"),
        subtitle("о рассмотрении дела об административном правонарушении № @N_Delo"),
        date_place(),
        plain("Место рассмотрения дела: @Adress_AdmK."),
        body(f"{in_session()}, рассмотрела дело об административном правонарушении, "
             f"предусмотренном {article()}, по протоколу об административном правонарушении "
             "№ @prot от @data_Prot в отношении:"),
        *who,
        *particulars(c, p),
        body(appeared(c)),
        heard_in_absence(c),
        body("Лицам, участвующим в рассмотрении дела, разъяснены их права и обязанности, "
             f"предусмотренные статьями 25.1–25.5 {KOAP}, статьей 51 Конституции Российской "
             "Федерации."),
        P("Zelvar_Right", "Права разъяснены: ________________ (подпись)"),
        body("Заявленные отводы и ходатайства: @otvody_hodat."),
        body("Существо правонарушения:"),
        body("@sostnarushen"),
        fill_line("Объяснения лица, в отношении которого ведется производство по делу, и других "
                  "участников:"),
        fill_line(""),
        fill_line(""),
        body("При рассмотрении дела исследованы следующие документы:"),
        Table([1.2, TEXT_WIDTH - 1.2], [[[P("Zelvar_CellCenter", "1")], EXAMINED_CELL]]),
        # "@vid_nakazan" names the fine and its amount, and ends with "руб.".
        body(when("@if_shtraf", "По результатам рассмотрения дела комиссия решила: "
                                f"@vid_nakazan, {found.replace('признать', 'признав', 1)}.")),
        body(when("@if_predupr", f"По результатам рассмотрения дела комиссия решила: {found}, и "
                                 "назначить административное наказание в виде "
                                 "предупреждения.")),
        body(when("@if_malozn", f"По результатам рассмотрения дела комиссия решила: {trivial} "
                                "от административной ответственности, объявив устное замечание "
                                f"(статья 2.9 {KOAP}), производство по делу прекратить "
                                f"на основании пункта 2 части 1.1 статьи 29.9 {KOAP}.")),
        body(when("@if_ne_malozn", "По результатам рассмотрения дела комиссия решила: "
                                   f"производство по делу {ended} прекратить на основании "
                                   f"пункта 1 части 1.1 статьи 29.9 {KOAP} в связи с наличием "
                                   f"обстоятельств, предусмотренных статьей 24.5 {KOAP}.")),
        body("Результаты голосования: «за» ______, «против» ______, «воздержались» ______."),
        body("В результате рассмотрения материалов дела вынесено: @Vid_Doc № @post от "
             "@data_post."),
        *signatures("chair", "sekr_short"),
    ]


def decision(c, p, *, kind):
    """The decisions share their frame; kind says which one:
    nakaz (punishment), izm (the decision as amended on review), nov_rass
    (a new hearing after the decision was cancelled), prekr_podg
    (termination while preparing the hearing), prekr (termination at the
    hearing), otmena_prekr (the decision cancelled on review and the case
    terminated)."""
    case = "по делу об административном правонарушении № @NN"
    amended = "(с изменениями, внесенными решением от @Data_ReshenRevision № @Nom_ReshenRevision)"
    heads = {
        "nakaz": ("ПОСТАНОВЛЕНИЕ № @post", ["о назначении административного наказания",
                                            case]),
        "izm": ("ПОСТАНОВЛЕНИЕ № @post", ["о назначении административного наказания", case,
                                          amended]),
        "nov_rass": ("ПОСТАНОВЛЕНИЕ № @post", ["о назначении административного наказания",
                                               case, "(при новом рассмотрении дела)"]),
        "prekr_podg": ("ПОСТАНОВЛЕНИЕ № @post", [f"о прекращении производства {case}",
                                                 "(при подготовке к рассмотрению дела)"]),
        "prekr": ("ПОСТАНОВЛЕНИЕ № @post", [f"о прекращении производства {case}"]),
        "otmena_prekr": ("ПОСТАНОВЛЕНИЕ", [
            "о прекращении исполнения постановления в связи с его отменой и прекращением "
            f"производства {case}"]),
    }
    head, subtitles = heads[kind]
    protocol = ("протоколом об административном правонарушении № @prot от @data_Prot, "
                "составленным должностным лицом @podrazdelen @upolnom_rp")

    if c.ul:
        whom = "юридического лица @naimur"
        to_whom = "юридическому лицу @naimur"
        by_whom = "юридическим лицом @naimur"
        person = "юридическое лицо @naimur"
        copy_to = "законному представителю юридического лица @family_io_dp под расписку"
        standing = "имущественное и финансовое положение юридического лица"
    else:
        whom = "@lico_rp @narushit_rp"
        to_whom = "@lico_dp @narushit_dp"
        by_whom = "@lico_tp @narushit_tp"
        person = "@narushit_vp"
        copy_to = "@lico_dp @family_io_dp под расписку"
        standing = "личность виновного, его имущественное положение"
    copy = (f"Копию постановления вручить {copy_to} либо выслать в течение трех дней со дня "
            "вынесения постановления.")
    ground = f"@st_prec {KOAP}"

    blocks = [*header(p), title(head), *map(subtitle, subtitles), date_place()]
    if kind == "prekr_podg":
        blocks.append(body(f"{in_session()}, рассмотрев при подготовке к рассмотрению дела "
                           "протокол об административном правонарушении № @prot от @data_Prot "
                           "и другие материалы дела об административном правонарушении, "
                           f"предусмотренном {article()}, в отношении {whom}:"))
    elif kind == "otmena_prekr":
        blocks.append(body(f"{in_session()}, рассмотрев решение @Naim_UpolnomRevision от "
                           "@Data_ReshenRevision № @Nom_ReshenRevision по делу об "
                           f"административном правонарушении, предусмотренном {article()}, в "
                           f"отношении {whom}:"))
    else:
        blocks.append(body(f"{in_session()}, рассмотрев в открытом заседании по адресу: "
                           "@Adress_AdmK дело об административном правонарушении, "
                           f"предусмотренном {article()}, в отношении {whom}:"))
    blocks += particulars(c, p, full=True)
    blocks.append(section("УСТАНОВИЛА:"))

    if kind == "otmena_prekr":
        blocks += [
            body(review_decision("постановление административной комиссии № @otm_post от "
                                 "@otm_data_post по настоящему делу")
                 + "постановление отменено, производство по делу прекращено (пункт 3 части 1 "
                 f"статьи 30.7 {KOAP})."),
            body("Содержание решения:"), body("@Soderg_ReshenRevision"),
            basis(f"Руководствуясь пунктом 5 статьи 31.7, статьей 31.8 {KOAP},"),
            section("ПОСТАНОВИЛА:"),
            *numbered([
                "Постановление административной комиссии № @otm_post от @otm_data_post по делу об "
                f"административном правонарушении, предусмотренном {article()}, в отношении "
                f"{whom}, отмененное решением от @Data_ReshenRevision № @Nom_ReshenRevision, к "
                "исполнению не обращать, а начатое исполнение прекратить.",
                copy,
            ]),
        ]
        blocks += signatures("chair", "sekr_short")
        blocks += received(in_force=False)
        return blocks

    if kind in ("prekr_podg", "prekr"):
        blocks += [
            body(f"В протоколе об административном правонарушении № @prot от @data_Prot, "
                 "составленном должностным лицом @podrazdelen @upolnom_rp, указано:"),
            body("@sostnarushen"),
        ]
    if kind == "prekr_podg":
        # A trivial offence is judged at the hearing, not while preparing it:
        # here the ground is one of ст. 24.5.
        blocks += [
            body(f"При подготовке к рассмотрению дела установлено обстоятельство, "
                 f"предусмотренное {ground}, исключающее производство по делу об "
                 "административном правонарушении."),
            body("@obst_smjag"),
            basis(f"Руководствуясь статьей 24.5, частью 2 статьи 29.4, статьей 29.10 {KOAP},"),
            section("ПОСТАНОВИЛА:"),
            *numbered([
                "Производство по делу об административном правонарушении, предусмотренном "
                f"{article()}, в отношении {whom} прекратить на основании {ground}.",
                APPEAL,
                copy,
            ]),
        ]
    elif kind == "prekr":
        # The resolution carries no numbers: which of its paragraphs are
        # printed depends on the ground.
        blocks += [
            body("Исследовав материалы дела и оценив имеющиеся в нем доказательства в "
                 f"соответствии со статьей 26.11 {KOAP}, комиссия установила следующее."),
            body(appeared(c)),
            heard_in_absence(c),
            body(when("@if_malozn",
                      f"Совершенное {by_whom} административное правонарушение с учетом его "
                      "характера, роли правонарушителя, размера вреда и тяжести наступивших "
                      "последствий не представляет существенного нарушения охраняемых "
                      "общественных правоотношений и является малозначительным, что позволяет "
                      "освободить лицо, совершившее его, от административной ответственности и "
                      f"ограничиться устным замечанием (статья 2.9 {KOAP}).")),
            body(when("@if_ne_malozn",
                      "При рассмотрении дела установлено обстоятельство, предусмотренное "
                      f"{ground}, исключающее производство по делу об административном "
                      "правонарушении.")),
            body("@obst_smjag"),
            basis(when("@if_malozn", "Руководствуясь статьей 2.9, пунктом 2 части 1.1 статьи "
                                    f"29.9, статьей 29.10 {KOAP},")),
            basis(when("@if_ne_malozn", "Руководствуясь статьей 24.5, пунктом 1 части 1.1 "
                                       f"статьи 29.9, статьей 29.10 {KOAP},")),
            section("ПОСТАНОВИЛА:"),
            body(when("@if_malozn",
                      f"Освободить {person} от административной ответственности за совершение "
                      f"административного правонарушения, предусмотренного {article()}, в связи "
                      "с его малозначительностью, ограничившись устным замечанием.")),
            body(when("@if_malozn", f"Объявить {to_whom} устное замечание.")),
            body(when("@if_malozn",
                      "Производство по делу об административном правонарушении прекратить на "
                      f"основании пункта 2 части 1.1 статьи 29.9 {KOAP}.")),
            body(when("@if_ne_malozn",
                      "Производство по делу об административном правонарушении, предусмотренном "
                      f"{article()}, в отношении {whom} прекратить на основании пункта 1 части "
                      f"1.1 статьи 29.9 {KOAP} в связи с наличием обстоятельства, "
                      f"предусмотренного {ground}.")),
            body(APPEAL),
            body(copy),
        ]
    else:
        if kind == "izm":
            blocks += [
                body(review_decision("постановление административной комиссии № @otm_post от "
                                     "@otm_data_post по настоящему делу")
                     + f"постановление изменено (пункт 2 части 1 статьи 30.7 {KOAP})."),
                body("Содержание решения:"), body("@Soderg_ReshenRevision"),
                body("Постановление излагается с учетом внесенных изменений."),
            ]
        elif kind == "nov_rass":
            blocks += [
                body(review_decision("ранее вынесенное по настоящему делу постановление "
                                     "административной комиссии")
                     + "постановление отменено, дело возвращено на новое рассмотрение "
                     f"(пункт 4 части 1 статьи 30.7 {KOAP})."),
                body("Содержание решения:"), body("@Soderg_ReshenRevision"),
            ]
        found = ("При новом рассмотрении дела установлено:" if kind == "nov_rass"
                 else "При рассмотрении дела установлено:")
        punish = (f"Назначить {to_whom} административное наказание в виде @vid_nakazan за "
                  f"совершение административного правонарушения, предусмотренного {article()}.")
        blocks += [
            body(found),
            body("@sostnarushen"),
            body(f"Указанные обстоятельства подтверждаются {protocol}, и другими материалами "
                 "дела, исследованными при его рассмотрении и оцененными в соответствии со "
                 f"статьей 26.11 {KOAP}."),
            body(f"Таким образом, {by_whom} совершено административное правонарушение, "
                 f"ответственность за которое предусмотрена {article()}."),
            body(appeared(c)),
            heard_in_absence(c),
            body("Обстоятельства, смягчающие и отягчающие административную ответственность "
                 f"(статьи 4.2, 4.3 {KOAP}): @obst_narush."),
            body("При назначении административного наказания учтены характер совершенного "
                 f"административного правонарушения, {standing}, обстоятельства, смягчающие и "
                 "отягчающие административную ответственность."),
            basis(f"Руководствуясь пунктом 1 части 1 статьи 29.9, статьей 29.10 {KOAP},"),
            section("ПОСТАНОВИЛА:"),
            # What follows the punishment depends on it and carries no number.
            body(f"1. {punish}"),
            *payment_terms(c),
            body(WARNING_EXECUTED),
        ]
        if kind == "izm":
            # The decision was appealed already: what is left is the review
            # of the decision on the complaint.
            appeal = ("Решение по жалобе (протесту), которым изменено постановление, может быть "
                      f"обжаловано в порядке, предусмотренном статьей 30.9 {KOAP}; вступившие в "
                      "законную силу постановление и решение — в порядке, предусмотренном "
                      f"статьями 30.12–30.14 {KOAP}.")
        else:
            appeal = APPEAL
        blocks += [body(f"2. {appeal}"), body(f"3. {copy}")]
    blocks += signatures("chair", "sekr_short")
    blocks += received()
    return blocks


def izv_kvit(c, p):
    payer = "Наименование плательщика" if c.ul else "Ф. И. О. плательщика"
    address = "Адрес места нахождения" if c.ul else "Адрес плательщика"

    def slip(name):
        left = [P("Zelvar_CellHead", name), P("Zelvar_Cell", ""), P("Zelvar_Cell", ""),
                P("Zelvar_Cell", ""), P("Zelvar_CellCenter", "Кассир")]
        right = [P("Zelvar_Small", text) for text in [
            "Получатель: **@Naim_Poluchat**",
            "ИНН @Inn_Poluchat; КПП @Kpp_Poluchat; ОКТМО @OKATO",
            "Номер счета получателя: @Schet",
            "Банк получателя: @Naim_Bank",
            "БИК @Bik_Bank; корреспондентский счет @KS",
            "КБК @KBK",
            "УИН **@UIN**",
            f"{payer}: @narushit",
            f"{address}: @adrmg",
            "Назначение платежа: административный штраф по постановлению № @Nomer_Post "
            "от @Data_Post",
            "Сумма платежа: **@Summ_Shtraf** руб.",
            f"Плательщик (подпись): ______________\tДата: {BLANK_DATE}",
        ]]
        return [left, right]

    return [
        title("ИЗВЕЩЕНИЕ"),
        subtitle("о необходимости уплаты административного штрафа"),
        addressee(["@narushit", "@adrmg"]),
        body("@Naim_AdmK сообщает, что постановлением № @Nomer_Post от @Data_Post "
             f"{'юридическому лицу @narushit' if c.ul else 'Вам'} назначено административное "
             "наказание в виде административного штрафа в размере @Summ_Shtraf руб."),
        body("Административный штраф должен быть уплачен не позднее шестидесяти дней со дня "
             "вступления постановления в законную силу (часть 1 статьи 32.2 " + KOAP + "). "
             "При уплате штрафа обязательно укажите уникальный идентификатор начисления "
             "(УИН) @UIN. Копию документа, подтверждающего уплату, представьте в "
             "административную комиссию."),
        body("Неуплата административного штрафа в срок влечет ответственность, "
             f"предусмотренную частью 1 статьи 20.25 {KOAP}."),
        P("Zelvar_Cut", "- - - - - - - - - - - - - - - - линия отреза - - - - - - - - - - - - - - - -"),
        Table([4.0, TEXT_WIDTH - 4.0], [slip("ИЗВЕЩЕНИЕ"), slip("КВИТАНЦИЯ")]),
    ]


def letter_head(right, number):
    """A letter: the commission on the left, the addressee on the right."""
    left = [P("Zelvar_CellOrg", "@Naim_AdmK2"),
            P("Zelvar_CellCenter", "@Adress_AdmK"),
            P("Zelvar_CellCenter", "тел. @Telephon"),
            P("Zelvar_CellCenter", ""),
            P("Zelvar_CellCenter", f"@dp@mes @year г. № {number}")]
    return Table([7.5, 1.0, 7.5], [[left, "", [P("Zelvar_Cell", line) for line in right]]],
                 borders=False)


def sopr_fssp(c, p):
    if c.ul:
        debtor = "юридического лица @Narushitel_rp (адрес места нахождения: @AdressMg)"
        about = []
    else:
        debtor = "@lico_rp @Narushitel_rp, @projiv по адресу: @AdressMg"
        about = [body("Дата и место рождения должника: @dtr_mr.")]
    return [
        letter_head(["@Naim_SSP_dp", "", "@Dolgn_Rukovod_dp", "@FIO_Rukovod_dp", "", "@Adress_SSP"],
                    "@N_FSSP"),
        P("Zelvar_LetterSubject", "О направлении постановления\nдля принудительного исполнения"),
        body("В соответствии с частью 5 статьи 32.2 " + KOAP + " направляем для "
             "принудительного исполнения постановление @Naim_AdmK_rp № @Nomer_Post от @Data_Post "
             "о назначении административного наказания в виде административного штрафа в "
             f"размере @Summ_Shtraf в отношении {debtor}."),
        *about,
        body("Постановление вступило в законную силу. Административный штраф в срок, "
             f"установленный статьей 32.2 {KOAP}, добровольно не уплачен."),
        body("О результатах исполнения просим сообщить в административную комиссию по адресу: "
             "@Adress_AdmK."),
        P("Zelvar_Enclosure", "Приложение: постановление № @Nomer_Post от @Data_Post с отметкой "
                              "о неуплате административного штрафа на ___ л. в 1 экз."),
        sign("sekr"),
    ]


def sopr_post(c, p):
    if c.ul:
        to = ["Руководителю", "(законному представителю)", "@narushit", "@family_io_dp", "",
              "@adrmg"]
    else:
        to = ["@family_io_dp", "", "@adrmg"]
    enclosure = "Приложение: копия постановления на ___ л."
    return [
        letter_head(to, "@N_Sopr_Post"),
        P("Zelvar_LetterSubject", "О направлении копии постановления"),
        body(f"В соответствии с частью 2 статьи 29.11 {KOAP} направляем копию постановления "
             "@Naim_AdmK_rp № @Nomer_Post от @Data_Post по делу об административном "
             f"правонарушении, предусмотренном {article()} (лицо, в отношении которого вынесено "
             "постановление: @narushit)."),
        body(when("@if_shtraf", "Постановлением назначено административное наказание в виде "
                                "административного штрафа в размере @Summ_Shtraf (@Summ_prop).")),
        body(when("@if_shtraf",
                  "Административный штраф должен быть уплачен не позднее шестидесяти дней со дня "
                  f"вступления постановления в законную силу (часть 1 статьи 32.2 {KOAP}). Копию "
                  "документа, подтверждающего уплату, необходимо представить в административную "
                  "комиссию по адресу: @Adress_AdmK. При отсутствии документа об уплате штрафа по "
                  "истечении этого срока постановление направляется судебному приставу-"
                  "исполнителю для взыскания в принудительном порядке; неуплата штрафа в срок "
                  f"влечет ответственность, предусмотренную частью 1 статьи 20.25 {KOAP}.")),
        body(when("@if_predupr", "Постановлением назначено административное наказание в виде "
                                 "предупреждения.")),
        body(when("@if_prekr", "Постановлением производство по делу прекращено.")),
        body("Постановление может быть обжаловано в течение десяти дней со дня вручения или "
             "получения его копии в порядке, предусмотренном статьями 30.1–30.3 "
             f"{KOAP}."),
        P("Zelvar_Enclosure", when("@if_shtraf", f"{enclosure}; извещение и квитанция на уплату "
                                                 "административного штрафа на 1 л.")),
        P("Zelvar_Enclosure", when("@if_predupr", enclosure)),
        P("Zelvar_Enclosure", when("@if_prekr", enclosure)),
        sign("sekr"),
    ]


def post_prekr_ispoln(c, p):
    if c.ul:
        copy = ("Копию постановления направить юридическому лицу, в отношении которого вынесено "
                "постановление о назначении административного наказания, а если это "
                "постановление было направлено для принудительного исполнения, — также "
                "судебному приставу-исполнителю.")
    else:
        # Death of the person is one of the grounds: no copy goes to the dead.
        copy = ("Копию постановления направить лицу, в отношении которого вынесено "
                "постановление о назначении административного наказания, если исполнение "
                "прекращено не в связи с его смертью, а если это постановление было направлено "
                "для принудительного исполнения, — также судебному приставу-исполнителю.")
    return [
        *header(p),
        title("ПОСТАНОВЛЕНИЕ № @post_prekr_ispoln"),
        subtitle("о прекращении исполнения постановления о назначении административного "
                 "наказания"),
        date_place(),
        body(f"{chaired()}, рассмотрев вопрос об исполнении постановления административной "
             "комиссии № @post от @data_post о назначении административного наказания, "
             "вынесенного по делу № @N_Delo об административном правонарушении, "
             f"предусмотренном {article()}, в отношении {offender(c, p)}:"),
        *particulars(c, p),
        section("УСТАНОВИЛА:"),
        body("@soderg_prekr"),
        body("Основание прекращения исполнения постановления, предусмотренное статьей 31.7 "
             f"{KOAP}:"),
        body("@osnovan_prekr."),
        basis(f"Руководствуясь статьями 31.7, 31.8 {KOAP},"),
        section("ПОСТАНОВИЛА:"),
        *numbered([
            "Прекратить исполнение постановления административной комиссии № @post от "
            "@data_post о назначении административного наказания в отношении "
            f"{offender(c, p)}.",
            copy,
        ]),
        sign("pred"),
    ]


def opred_otvod(c, p):
    # A recusal of a member of a collegial body is decided by the body
    # holding the case (ч. 3 ст. 29.3), in session.
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("о рассмотрении заявления об отводе (самоотводе)"),
        subtitle("по делу об административном правонарушении № @N_Delo"),
        date_place(),
        body(f"{in_session()}, рассмотрев поступившее @Data_Zayavlen_Otvod заявление "
             "@Zayavitel_Otvod об отводе (самоотводе) @User_Otvod при рассмотрении дела об "
             f"административном правонарушении, предусмотренном {article()}, в отношении "
             f"{offender(c, p)},"),
        section("УСТАНОВИЛА:"),
        body("В заявлении указаны следующие основания отвода (самоотвода):"),
        body("@Soderg_Otvod"),
        body("Член коллегиального органа не может участвовать в рассмотрении дела, если он "
             "является родственником лица, в отношении которого ведется производство по делу, "
             "потерпевшего, законного представителя физического или юридического лица, "
             "защитника или представителя либо лично, прямо или косвенно заинтересован в "
             f"разрешении дела (часть 1 статьи 29.2 {KOAP})."),
        basis(f"Руководствуясь статьей 29.2, частями 3 и 4 статьи 29.3 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        body("@Reshen_Otvod об отводе (самоотводе) @User_Otvod от участия в рассмотрении "
             "дела."),
        *signatures("chair", "sekr_short"),
    ]


def opred_ispravlen(c, p):
    return [
        *header(p),
        title("ОПРЕДЕЛЕНИЕ № @Nom_Opred"),
        subtitle("об исправлении описки, опечатки и арифметической ошибки"),
        subtitle("по делу об административном правонарушении № @N_Delo"),
        date_place(),
        body(f"{chaired()}, рассмотрев материалы дела об административном правонарушении, "
             f"предусмотренном {article()}, в отношении {offender(c, p)} (протокол об "
             "административном правонарушении от @data_Prot),"),
        section("УСТАНОВИЛА:"),
        body("В документах по делу допущены следующие описки (опечатки, арифметические "
             "ошибки):"),
        body("@Soderg_Ispravlen"),
        body("Исправление не изменяет содержания вынесенных по делу постановления и "
             "определений."),
        basis(f"Руководствуясь статьей 29.12.1 {KOAP},"),
        section("ОПРЕДЕЛИЛА:"),
        body("@Opred_Ispravlen"),
        body("Копию определения в течение трех дней со дня его вынесения направить лицам, в "
             "отношении которых вынесены исправленные документы."),
        sign("pred"),
    ]


def titul_delo(c, p):
    if c.ul:
        lines = ["Юридическое лицо: **@naimur**",
                 "ИНН @inn, КПП @kpp, ОГРН @ogrn",
                 "Адрес места нахождения, телефон: @ua_tel",
                 "ОКПО @okpo, ОКАТО @ul_okato",
                 "Законный представитель: @narushit",
                 "Документ законного представителя: @doc"]
    else:
        lines = ["Фамилия, имя, отчество: **@narushit**",
                 "Дата и место рождения: @dtr_mr",
                 "Адрес места жительства: @adrmg",
                 "Адрес регистрации: @adrreg",
                 "Место работы, должность: @dlg_mr_ua_tel",
                 "Документ, удостоверяющий личность: @doc"]
        if c.code == "dl":
            lines[0] = "Должностное лицо: **@narushit**"
            lines.insert(1, lines.pop(4))
    return [
        *header(p),
        P("Zelvar_CaseNumber", "ДЕЛО № @N_Delo"),
        P("Zelvar_Title", "об административном правонарушении,"),
        P("Zelvar_Center", f"предусмотренном {article()}"),
        P("Zelvar_Center", ""),
        plain("в отношении:"),
        *[P("Zelvar_Detail", line) for line in lines],
        P("Zelvar_FileDates", "Начато: @D_Begin_Delo\nОкончено: @D_End_Delo\n"
                              "На ______ листах\nСрок хранения: ______"),
        P("Zelvar_Town", "@Gorod"),
    ]


def opis_delo(c, p):
    subject_kind = {"fl": "физическое лицо", "dl": "должностное лицо", "ul": "юридическое лицо"}
    head = [P("Zelvar_CellHead", text) for text in
            ("№ п/п", "Наименование документа", "Дата документа", "Номер документа", "Листов")]
    return [
        *header(p),
        title("ОПИСЬ"),
        subtitle("документов дела об административном правонарушении № @N_Delo"),
        P("Zelvar_Center", f"(лицо, привлекаемое к ответственности: {subject_kind[c.code]})"),
        P("Zelvar_Center", ""),
        # "№ п/п" stays on one line: its column is wide enough for it.
        Table([1.6, 7.5, 2.5, 2.5, 1.9],
              [[[h] for h in head],
               [[P("Zelvar_CellCenter", "@pnd")], "@Naim_Doc_Delo",
                [P("Zelvar_CellCenter", "@D_Doc_Delo")], [P("Zelvar_CellCenter", "@N_Doc_Delo")],
                ""]],
              header_rows=1),
        P("Zelvar_Center", ""),
        plain("Всего в деле ______ листов."),
        plain("Опись составил(а): ________________ / ____________________ /"),
        plain(BLANK_DATE),
    ]


# Kind of document (SP_VID_DOC_DELO.ID) -> file stem, procedure, description.
# The stem is the seed's file name less "_fl.odt" etc.; a procedure given as a
# dict differs by category.
KINDS = {
    0: ("opred_izv", P_IZV, opred_izv),
    1: ("opred_istreb", P_ISTREB, opred_istreb),
    2: ("opred_hodat", P_OTLOGEN, opred_hodat),
    3: ("opred_vozvrat", P_VOZVRAT, opred_vozvrat),
    4: ("opred_podved", P_PODVED, opred_podved),
    5: ("post_prekr_podg", P_POST, lambda c, p: decision(c, p, kind="prekr_podg")),
    6: ("opred_privod", P_PRIVOD, opred_privod),
    7: ("prot_rass", P_PROT_RASS, prot_rass),
    8: ("post_nakaz", P_POST, lambda c, p: decision(c, p, kind="nakaz")),
    9: ("post_prekr", P_POST, lambda c, p: decision(c, p, kind="prekr")),
    11: ("opred_podved_rass", P_PODVED, opred_podved_rass),
    12: ("izv_kvit", P_IZV_KVIT, izv_kvit),
    13: ("sopr_fssp", P_SSP, sopr_fssp),
    14: ("post_izm", P_POST_REVISED, lambda c, p: decision(c, p, kind="izm")),
    15: ("post_otmena_prekr", P_POST_REVISED, lambda c, p: decision(c, p, kind="otmena_prekr")),
    16: ("post_otmena_nov_rass", P_POST_REVISED, lambda c, p: decision(c, p, kind="nov_rass")),
    17: ("opred_otmena_podved", P_PODVED_REVISED, opred_otmena_podved),
    21: ("post_prekr_ispoln", P_PREKR_ISPOLN, post_prekr_ispoln),
    22: ("opred_otlogen", P_OTLOGEN, opred_otlogen),
    23: ("titul_delo", P_TITUL, titul_delo),
    24: ("opred_otvod", P_OTVOD, opred_otvod),
    25: ("opred_ispravlen", P_ISPRAVLEN, opred_ispravlen),
    26: ("opis_delo", P_OPIS, opis_delo),
    28: ("sopr_post", P_SOPR_POST, sopr_post),
}


def procedure_for(kind, c):
    p = KINDS[kind][1]
    return p[c.code] if isinstance(p, dict) else p


# ---------------------------------------------------------------------------
# The seed's template rows

@dataclass
class Template:
    kind: int
    category: Category
    name: str
    file_name: str


def seed_templates():
    text = SEED.read_text(encoding="utf-8")
    rows = re.findall(
        r"INSERT INTO TEMPLET \(ID, ID_VID_DOC_DELO, NARUSHEN, NAME, FILE_NAME\) VALUES "
        r"\(\d+, (\d+), (\d+),\s*'((?:[^']|'')*)', '([^']*)'\);", text)
    if not rows:
        sys.exit(f"no TEMPLET rows in {SEED}")
    return [Template(int(kind), CATEGORIES[int(narushen)], name.replace("''", "'"), file_name)
            for kind, narushen, name, file_name in rows]


# ---------------------------------------------------------------------------
# OpenDocument writing

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
    "meta": "urn:oasis:names:tc:opendocument:xmlns:meta:1.0",
    "dc": "http://purl.org/dc/elements/1.1/",
}
MIMETYPE = "application/vnd.oasis.opendocument.text"


def xmlns(*prefixes):
    return " ".join(f'xmlns:{prefix}="{NS[prefix]}"' for prefix in prefixes)


def text_xml(text, at_start):
    """Plain text as ODF paragraph content: runs of blanks, tabs and line
    breaks become their elements (a reader would collapse them otherwise)."""
    out = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\t":
            out.append("<text:tab/>")
            at_start = False
        elif ch == "\n":
            out.append("<text:line-break/>")
            at_start = True
        elif ch == " ":
            j = i
            while j < len(text) and text[j] == " ":
                j += 1
            count = j - i
            if at_start:
                out.append(f'<text:s text:c="{count}"/>' if count > 1 else "<text:s/>")
            else:
                out.append(" ")
                if count > 1:
                    out.append(f'<text:s text:c="{count - 1}"/>' if count > 2 else "<text:s/>")
            i = j
            at_start = False
            continue
        else:
            out.append(escape(ch))
            at_start = False
        i += 1
    return "".join(out)


INLINE = re.compile(r"\{dd:(?P<dd>\w+)\}|\{bm:(?P<bm>\w+):(?P<bt>[^}]*)\}|\*\*(?P<b>.+?)\*\*")


def inline_xml(text):
    out = []
    pos = 0
    for m in INLINE.finditer(text):
        out.append(text_xml(text[pos:m.start()], pos == 0))
        if m["dd"]:
            out.append(f'<text:drop-down text:name="{m["dd"]}"/>')
        elif m["bm"]:
            out.append(f'<text:bookmark-start text:name="{m["bm"]}"/>{text_xml(m["bt"], False)}'
                       f'<text:bookmark-end text:name="{m["bm"]}"/>')
        else:
            out.append(f'<text:span text:style-name="Zelvar_Strong">{text_xml(m["b"], False)}'
                       "</text:span>")
        pos = m.end()
    out.append(text_xml(text[pos:], pos == 0))
    return "".join(out)


NBSP = "\u00a0"

# Where a Russian typesetter keeps words together: a sign or an abbreviation
# with what follows it, a number with the word before it and the unit after
# it, a dash with the word before it, a blank date.
TYPOGRAPHY = [
    (re.compile(r"(«_+») (_+) (20_+) г\."), f"\\1{NBSP}\\2{NBSP}\\3{NBSP}г."),
    (re.compile(r"№ "), f"№{NBSP}"),
    (re.compile(r" г\."), f"{NBSP}г."),
    (re.compile(r"(?<![А-Яа-яЁё])(ч|ст|п|пп|тел)\. "), f"\\1.{NBSP}"),
    (re.compile(r"(?<![А-Яа-яЁё])(стать(?:я|и|ей|ю|ями)|част(?:ь|и|ью|ями)|"
                r"пункт(?:а|у|ом|е|ами)?) (?=\d)"), f"\\1{NBSP}"),
    (re.compile(r"\b(ИНН|КПП|ОГРН|ОКТМО|ОКПО|ОКАТО|ОКОНХ|БИК|КБК|УИН) (?=(?:\*\*)?@)"), f"\\1{NBSP}"),
    (re.compile(r"(?<=[0-9A-Za-z_]) (руб\.|рублей)"), f"{NBSP}\\1"),
    (re.compile(r"(?<=[\d_]) (л\.|экз\.)"), f"{NBSP}\\1"),
    (re.compile(r" — "), f"{NBSP}— "),
    (re.compile(r"КоАП РФ"), f"КоАП{NBSP}РФ"),
]


def typeset(text):
    for pattern, replacement in TYPOGRAPHY:
        text = pattern.sub(replacement, text)
    return text


def paragraph_xml(p, style=None):
    return f'<text:p text:style-name="{style or p.style}">{inline_xml(typeset(p.text))}</text:p>'


def table_xml(table, number, first=False):
    name = f"Table{number}"
    master = f' style:master-page-name="{FIRST_PAGE}"' if first else ""
    styles = [f'<style:style style:name="{name}" style:family="table"{master}>'
              f'<style:table-properties style:width="{sum(table.widths):.2f}cm" '
              'table:align="margins"/></style:style>']
    columns = []
    for i, width in enumerate(table.widths):
        column = f"{name}.{chr(ord('A') + i)}"
        styles.append(f'<style:style style:name="{column}" style:family="table-column">'
                      f'<style:table-column-properties style:column-width="{width:.2f}cm" '
                      f'style:rel-column-width="{round(width * 1000)}*"/></style:style>')
        columns.append(f'<table:table-column table:style-name="{column}"/>')
    cell_style = f"{name}.Cell"
    border = "0.5pt solid #000000" if table.borders else "none"
    styles.append(f'<style:style style:name="{cell_style}" style:family="table-cell">'
                  '<style:table-cell-properties fo:padding-left="0.1cm" fo:padding-right="0.1cm" '
                  f'fo:padding-top="0.05cm" fo:padding-bottom="0.05cm" fo:border="{border}"/>'
                  "</style:style>")

    def row_xml(row):
        cells = []
        for cell in row:
            paragraphs = cell if isinstance(cell, list) else [P(table.cell_style, cell)]
            cells.append(f'<table:table-cell table:style-name="{cell_style}" '
                         'office:value-type="string">'
                         + "".join(paragraph_xml(p) for p in paragraphs) + "</table:table-cell>")
        return "<table:table-row>" + "".join(cells) + "</table:table-row>"

    rows = [row_xml(row) for row in table.rows]
    head = rows[:table.header_rows]
    body_rows = rows[table.header_rows:]
    xml = (f'<table:table table:name="{name}" table:style-name="{name}">' + "".join(columns)
           + (f"<table:table-header-rows>{''.join(head)}</table:table-header-rows>" if head else "")
           + "".join(body_rows) + "</table:table>")
    return xml, styles


def content_xml(blocks):
    parts = []
    styles = []
    tables = 0
    for i, block in enumerate(blocks):
        following = blocks[i + 1] if i + 1 < len(blocks) else None
        if (isinstance(block, P) and isinstance(following, P) and following.style == "Zelvar_Sign"
                and block.style in KEEP_WITH_SIGNATURE):
            # A signature is not left alone at the top of a page.
            block = P(KEEP_WITH_SIGNATURE[block.style], block.text)
        # The document starts on the first page's style, which has no page
        # number; the pages after it are numbered.
        if isinstance(block, Table):
            tables += 1
            xml, table_styles = table_xml(block, tables, first=i == 0)
            parts.append(xml)
            styles += table_styles
        elif i == 0:
            styles.append(f'<style:style style:name="Zelvar_Start" style:family="paragraph" '
                          f'style:parent-style-name="{block.style}" '
                          f'style:master-page-name="{FIRST_PAGE}"/>')
            parts.append(paragraph_xml(block, "Zelvar_Start"))
        else:
            parts.append(paragraph_xml(block))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<office:document-content {xmlns("office", "style", "text", "table", "fo", "svg")} '
            'office:version="1.2">'
            + FONT_FACES
            + "<office:automatic-styles>" + "".join(styles) + "</office:automatic-styles>"
            + "<office:body><office:text>" + "".join(parts) + "</office:text></office:body>"
            + "</office:document-content>")


KEEP_WITH_SIGNATURE = {"Zelvar_Body": "Zelvar_BodyKeep", "Zelvar_Plain": "Zelvar_PlainKeep"}

FONT_FACES = ('<office:font-face-decls><style:font-face style:name="Liberation Serif" '
              "svg:font-family=\"'Liberation Serif'\" style:font-family-generic=\"roman\" "
              'style:font-pitch="variable"/></office:font-face-decls>')


def paragraph_style(name, paragraph="", text="", parent="Standard"):
    return (f'<style:style style:name="{name}" style:family="paragraph" '
            f'style:parent-style-name="{parent}" style:class="text">'
            f"<style:paragraph-properties {paragraph}/>"
            f"<style:text-properties {text}/></style:style>")


def tab_stops(*stops):
    """Stops as (position in cm, kind) or (position, kind, fill character)."""
    def stop(position, kind, leader=None):
        fill = f' style:leader-style="solid" style:leader-text="{leader}"' if leader else ""
        return f'<style:tab-stop style:position="{position}cm" style:type="{kind}"{fill}/>'
    return "<style:tab-stops>" + "".join(stop(*s) for s in stops) + "</style:tab-stops>"


def paragraph_style_tabs(name, paragraph, stops, text="", parent="Standard"):
    return (f'<style:style style:name="{name}" style:family="paragraph" '
            f'style:parent-style-name="{parent}" style:class="text">'
            f"<style:paragraph-properties {paragraph}>{tab_stops(*stops)}"
            "</style:paragraph-properties>"
            f"<style:text-properties {text}/></style:style>")


# The master page of a document's first page: no number on it.
FIRST_PAGE = "Zelvar_First"

BOLD = 'fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold"'
JUSTIFY = 'fo:text-align="justify"'
CENTER = 'fo:text-align="center"'
KEEP = 'fo:keep-with-next="always"'


def size(points):
    return f'fo:font-size="{points}pt" style:font-size-asian="{points}pt" style:font-size-complex="{points}pt"'


STYLES_XML = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    f'<office:document-styles {xmlns("office", "style", "text", "table", "fo", "svg")} '
    'office:version="1.2">'
    + FONT_FACES
    + "<office:styles>"
    '<style:default-style style:family="paragraph">'
    '<style:paragraph-properties fo:orphans="2" fo:widows="2" style:writing-mode="lr-tb"/>'
    '<style:text-properties style:font-name="Liberation Serif" '
    'style:font-name-asian="Liberation Serif" style:font-name-complex="Liberation Serif" '
    f'{size(12)} fo:language="ru" fo:country="RU"/></style:default-style>'
    '<style:style style:name="Standard" style:family="paragraph" style:class="text">'
    '<style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0cm"/></style:style>'
    + paragraph_style("Zelvar_Body", f'{JUSTIFY} fo:text-indent="1.25cm"')
    + paragraph_style("Zelvar_BodyKeep", KEEP, parent="Zelvar_Body")
    + paragraph_style("Zelvar_Plain", JUSTIFY)
    + paragraph_style("Zelvar_PlainKeep", KEEP, parent="Zelvar_Plain")
    + paragraph_style("Zelvar_Detail", f'{JUSTIFY} fo:margin-left="1.25cm"')
    + paragraph_style("Zelvar_Note", f'{JUSTIFY} fo:margin-top="0.3cm"', size(10))
    + paragraph_style("Zelvar_Center", CENTER)
    + paragraph_style("Zelvar_LetterSubject", 'fo:margin-top="0.8cm" fo:margin-bottom="0.4cm"', BOLD)
    + paragraph_style("Zelvar_Enclosure", 'fo:margin-top="0.3cm"')
    + paragraph_style_tabs("Zelvar_FillLine", 'fo:text-indent="1.25cm" fo:margin-top="0.3cm"',
                           [(TEXT_WIDTH, "right", "_")])
    + paragraph_style_tabs("Zelvar_BlankLine", 'fo:margin-top="0.3cm"', [(TEXT_WIDTH, "right", "_")])
    + paragraph_style("Zelvar_Right", 'fo:text-align="end"')
    + paragraph_style("Zelvar_Org", f'{CENTER} {KEEP}', BOLD)
    + paragraph_style("Zelvar_OrgAddress",
                      f'{CENTER} fo:margin-bottom="0.4cm" fo:padding-bottom="0.1cm" '
                      'fo:border-bottom="0.75pt solid #000000"', size(10))
    + paragraph_style("Zelvar_Title", f'{CENTER} fo:margin-top="0.3cm" {KEEP}',
                      f"{BOLD} {size(14)}")
    # A second document in the same file (the notice after the determination)
    # starts on a first page of its own, numbered from one again.
    + '<style:style style:name="Zelvar_TitleNewPage" style:family="paragraph" '
    f'style:parent-style-name="Zelvar_Title" style:class="text" style:master-page-name="{FIRST_PAGE}">'
    '<style:paragraph-properties style:page-number="1"/><style:text-properties/></style:style>'
    + paragraph_style("Zelvar_PageNumber", CENTER)
    + paragraph_style("Zelvar_Subtitle", f'{CENTER} {KEEP}', BOLD)
    + paragraph_style("Zelvar_Section", f'{CENTER} fo:margin-top="0.2cm" fo:margin-bottom="0.2cm" {KEEP}',
                      BOLD)
    + paragraph_style_tabs("Zelvar_DatePlace", 'fo:margin-top="0.3cm" fo:margin-bottom="0.3cm"',
                           [(TEXT_WIDTH, "right")])
    + paragraph_style_tabs("Zelvar_Sign",
                           f'fo:margin-top="0.6cm" fo:keep-together="always" {KEEP}',
                           [(8.0, "left"), (TEXT_WIDTH, "right")])
    + paragraph_style("Zelvar_Addressee",
                      'fo:margin-left="8.5cm" fo:margin-top="0.3cm" fo:margin-bottom="0.4cm"')
    + paragraph_style("Zelvar_Cut", f'{CENTER} fo:margin-top="0.4cm" fo:margin-bottom="0.2cm"',
                      size(9))
    + paragraph_style("Zelvar_Cell", "", size(11))
    + paragraph_style("Zelvar_CellCenter", CENTER, size(11))
    + paragraph_style("Zelvar_CellHead", CENTER, f"{BOLD} {size(11)}")
    + paragraph_style("Zelvar_CellOrg", CENTER, BOLD)
    + paragraph_style_tabs("Zelvar_Small", "", [(TEXT_WIDTH - 4.2, "right")], size(10))
    + paragraph_style("Zelvar_CaseNumber", f'{CENTER} fo:margin-top="5cm" {KEEP}',
                      f"{BOLD} {size(20)}")
    + paragraph_style("Zelvar_FileDates", 'fo:margin-left="10cm" fo:margin-top="3cm"')
    + paragraph_style("Zelvar_Town", f'{CENTER} fo:margin-top="4cm"')
    + '<style:style style:name="Zelvar_Strong" style:family="text">'
    f"<style:text-properties {BOLD}/></style:style>"
    "</office:styles>"
    "<office:automatic-styles>"
    '<style:page-layout style:name="Zelvar_Page"><style:page-layout-properties '
    'fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" '
    'fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="3cm" fo:margin-right="2cm"/>'
    "</style:page-layout>"
    # The number stands in the top margin: the text begins where it does on
    # the first page.
    '<style:page-layout style:name="Zelvar_PageNumbered"><style:page-layout-properties '
    'fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" '
    'fo:margin-top="1cm" fo:margin-bottom="2cm" fo:margin-left="3cm" fo:margin-right="2cm"/>'
    '<style:header-style><style:header-footer-properties fo:min-height="0.5cm" '
    'fo:margin-bottom="0.5cm"/></style:header-style>'
    "</style:page-layout></office:automatic-styles>"
    "<office:master-styles>"
    '<style:master-page style:name="Standard" style:page-layout-name="Zelvar_PageNumbered">'
    '<style:header><text:p text:style-name="Zelvar_PageNumber">'
    '<text:page-number text:select-page="current"/></text:p></style:header></style:master-page>'
    f'<style:master-page style:name="{FIRST_PAGE}" style:display-name="Первая страница" '
    'style:page-layout-name="Zelvar_Page" style:next-style-name="Standard"/>'
    "</office:master-styles>"
    "</office:document-styles>")

MANIFEST_XML = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" '
    'manifest:version="1.2">'
    f'<manifest:file-entry manifest:full-path="/" manifest:version="1.2" '
    f'manifest:media-type="{MIMETYPE}"/>'
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
    '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
    '<manifest:file-entry manifest:full-path="meta.xml" manifest:media-type="text/xml"/>'
    "</manifest:manifest>")


def meta_xml(title_text):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<office:document-meta {xmlns("office", "meta", "dc")} office:version="1.2">'
            "<office:meta><meta:generator>Zelvar make_templates.py</meta:generator>"
            f"<dc:title>{escape(title_text)}</dc:title><dc:language>ru-RU</dc:language>"
            f"<meta:creation-date>{META_DATE}</meta:creation-date></office:meta>"
            "</office:document-meta>")


def odt_parts(template):
    """The members of the template's file, in their order in the archive."""
    if template.kind not in KINDS:
        sys.exit(f"no description of kind {template.kind} for {template.file_name}")
    stem, _, describe = KINDS[template.kind]
    c = template.category
    if template.file_name != f"{stem}_{c.code}.odt":
        sys.exit(f"seed file name {template.file_name} does not match {stem}_{c.code}.odt")
    blocks = abbreviate(describe(c, procedure_for(template.kind, c)))
    # The mimetype comes first and stored, so that the type can be read at a
    # fixed offset.
    return [("mimetype", MIMETYPE, zipfile.ZIP_STORED),
            ("META-INF/manifest.xml", MANIFEST_XML, zipfile.ZIP_DEFLATED),
            ("content.xml", content_xml(blocks), zipfile.ZIP_DEFLATED),
            ("styles.xml", STYLES_XML, zipfile.ZIP_DEFLATED),
            ("meta.xml", meta_xml(template.name), zipfile.ZIP_DEFLATED)]


def write_odt(path, parts):
    with zipfile.ZipFile(path, "w") as archive:
        for name, data, method in parts:
            info = zipfile.ZipInfo(name, date_time=ZIP_TIME)
            info.compress_type = method
            info.external_attr = 0o644 << 16
            archive.writestr(info, data)


def generate():
    OUT.mkdir(exist_ok=True)
    templates = seed_templates()
    for template in templates:
        write_odt(OUT / template.file_name, odt_parts(template))
    print(f"{len(templates)} templates written to {OUT}")


# ---------------------------------------------------------------------------
# Checking the written files

def q(prefix, name):
    return f"{{{NS[prefix]}}}{name}"


def flatten(paragraph):
    """A paragraph's text as the filling engine sees it: spans and links are
    entered, blanks, tabs and line breaks counted; fields such as drop-downs
    and bookmarks add nothing."""
    out = []

    def walk(node):
        if node.text:
            out.append(node.text)
        for child in node:
            if child.tag in (q("text", "span"), q("text", "a"), q("text", "meta")):
                walk(child)
            elif child.tag == q("text", "s"):
                out.append(" " * int(child.get(q("text", "c"), "1")))
            elif child.tag == q("text", "tab"):
                out.append("\t")
            elif child.tag == q("text", "line-break"):
                out.append("\v")
            if child.tail:
                out.append(child.tail)

    walk(paragraph)
    return "".join(out)


CONDITION = re.compile("|".join(re.escape(c) for c in CONDITIONS), re.IGNORECASE)


def take_condition(text):
    """A paragraph's text less its condition, and the problems of where the
    condition is written: at the very start, once, and not glued to a word
    that would read as part of the placeholder."""
    problems = []
    found = list(CONDITION.finditer(text))
    if not found:
        return text, problems
    if found[0].start() != 0 or len(found) > 1:
        problems.append(f"a condition not alone at the start of its paragraph: {text!r}")
    end = found[0].end()
    if found[0].start() == 0 and re.match(r"[A-Za-z0-9_]", text[end:end + 1]):
        problems.append(f"a condition glued to a word: {text!r}")
    if found[0].start() == 0 and text[end:end + 1].isspace():
        problems.append(f"a blank after a condition: {text!r}")
    return CONDITION.sub("", text), problems


def simulate(text, p):
    """Problems of filling one paragraph with the procedure's replacements,
    which ignore letter case and do not match whole words only: a placeholder
    the procedure does not fill, or one taken by an earlier, shorter one. A
    paragraph's condition counts as filled: it is taken away first."""
    text, problems = take_condition(text)
    for m in PLACEHOLDER.finditer(text):
        if not p.fills(m.group()):
            problems.append(f"{m.group()} is not filled by {p.name}")
    filled = text
    for i, entry in enumerate(p.order + p.cells):
        filled = re.sub(re.escape(entry), f"\x01{i}\x02", filled, flags=re.IGNORECASE)
    entries = p.order + p.cells
    seen = re.sub(r"\x01(\d+)\x02", lambda m: "\x01" + entries[int(m.group(1))].lower() + "\x02",
                  filled)
    meant = PLACEHOLDER.sub(lambda m: "\x01" + (p.owner(m.group()) or m.group()).lower() + "\x02",
                            text)
    if seen != meant and not problems:
        problems.append(f"a placeholder is eaten by a shorter one in: {text!r}")
    return problems


def check_file(path, template):
    """Returns (placeholders, structures, problems) of one written file."""
    problems = []
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        if infos[0].filename != "mimetype" or infos[0].compress_type != zipfile.ZIP_STORED:
            problems.append("mimetype is not the first, stored entry")
        if archive.read("mimetype").decode() != MIMETYPE:
            problems.append("wrong mimetype")
        names = {info.filename for info in infos}
        for needed in ("META-INF/manifest.xml", "content.xml", "styles.xml", "meta.xml"):
            if needed not in names:
                problems.append(f"{needed} missing")
        for name in ("styles.xml", "meta.xml", "META-INF/manifest.xml"):
            if "@" in archive.read(name).decode():
                problems.append(f"'@' in {name}")
        root = ET.fromstring(archive.read("content.xml"))
        written = [(name, data.encode()) for name, data, _ in odt_parts(template)]
        if [(info.filename, archive.read(info)) for info in infos] != written:
            problems.append("differs from what the generator writes now: regenerate")

    c = template.category
    p = procedure_for(template.kind, c)
    office_text = root.find(f"{q('office', 'body')}/{q('office', 'text')}")
    used = set()
    for paragraph in office_text.iter():
        if paragraph.tag not in (q("text", "p"), q("text", "h")):
            continue
        text = flatten(paragraph)
        if re.search(r"@(?![A-Za-z0-9_])", text):
            problems.append(f"a lone '@' in: {text!r}")
        used |= set(PLACEHOLDER.findall(text))
        problems += simulate(text, p)

    for placeholder in used:
        if not any(same_placeholder(placeholder, known) for known in VOCABULARY):
            problems.append(f"{placeholder} is not a known placeholder")

    structures = []
    drop_downs = [node.get(q("text", "name")) for node in root.iter(q("text", "drop-down"))]
    for name in drop_downs:
        if not DROP_DOWN.fullmatch(name or ""):
            problems.append(f"drop-down {name} has an unknown name")
    if len(set(drop_downs)) != len(drop_downs):
        problems.append("a drop-down name is used twice")
    for node in root.iter(q("text", "drop-down")):
        if len(node) or (node.text or "").strip():
            problems.append(f"drop-down {node.get(q('text', 'name'))} is not empty")
    if drop_downs and not p.lists:
        problems.append(f"{p.name} does not fill drop-down lists")
    if drop_downs:
        structures.append("lists " + ",".join(sorted(drop_downs)))

    starts = [node.get(q("text", "name")) for node in root.iter(q("text", "bookmark-start"))]
    ends = [node.get(q("text", "name")) for node in root.iter(q("text", "bookmark-end"))]
    if sorted(starts) != sorted(ends) or len(set(starts)) != len(starts):
        problems.append("bookmarks are not paired or not unique")
    if starts:
        structures.append("bookmarks " + ",".join(starts))

    for number, table in enumerate(root.iter(q("table", "table")), 1):
        rows = [[flatten_cell(cell) for cell in row.iter(q("table", "table-cell"))]
                for row in table.iter(q("table", "table-row"))]
        columns = len(table.findall(q("table", "table-column")))
        if rows and len(rows[0]) > 1 and rows[0][1] == EXAMINED_CELL:
            if columns < 2 or rows[0][0] != "1":
                problems.append("the examined documents' row is not '1' | '@Rass_Docum'")
            structures.append("examined-documents table")
        elif len(rows) > 1 and set(INVENTORY_CELLS) <= set(rows[1]):
            structures.append("inventory table")
    if p.fills(EXAMINED_CELL) and "examined-documents table" not in structures:
        problems.append("no table of the examined documents")
    if p is P_OPIS and "inventory table" not in structures:
        problems.append("no inventory table")
    return used, structures, problems


def flatten_cell(cell):
    return "\n".join(flatten(p) for p in cell.iter(q("text", "p"))).strip()


def check():
    union = set()
    failures = 0
    templates = seed_templates()
    for template in templates:
        path = OUT / template.file_name
        if not path.exists():
            print(f"{template.file_name}: MISSING")
            failures += 1
            continue
        used, structures, problems = check_file(path, template)
        union |= used
        print(f"{template.file_name}: {' '.join(sorted(used, key=str.lower))}")
        if structures:
            print("    " + "; ".join(structures))
        for problem in problems:
            print(f"    PROBLEM: {problem}")
        failures += bool(problems)
    extra = sorted(set(path.name for path in OUT.glob("*.odt")) - {t.file_name for t in templates})
    for name in extra:
        print(f"{name}: not in the seed")
    print(f"\n{len(union)} placeholders used in {len(templates)} templates:")
    print(" ".join(sorted(union, key=str.lower)))
    unused = [p for p in VOCABULARY if not any(same_placeholder(p, u) for u in union)]
    print(f"\nknown but not used: {' '.join(unused)}")
    if failures or extra:
        print(f"\n{failures} file(s) with problems")
        return 1
    print("\nall templates check out")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="list the placeholders of every written template and check them")
    args = parser.parse_args()
    if args.check:
        return check()
    generate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
