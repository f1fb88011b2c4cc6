#!/usr/bin/env python3
"""Fills copies of the templates with demo values, so that they can be read
and printed as the documents of a case would be (the program fills them with
the case's own data).

Usage:
    python3 tools/templates/preview_templates.py OUTDIR [FILE ...]
    soffice --headless --convert-to pdf --outdir OUTDIR OUTDIR/*.odt
"""

import re
import sys
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

import make_templates as mt

COMMON = {
    "@dp": "5", "@mes": " марта", "@year": "2024",
    "@dp_r": "19", "@mes_r": " марта", "@year_r": "2024", "@time": "10:30",
    "@data_rass_prot": "19.03.2024 10:30:00", "@data_Prot": "01.03.2024",
    "@data_post": "19.03.2024", "@Data_Post": "19.03.2024", "@data_rojden": "12.04.1981",
    "@Data_Zayavlen_Otvod": "11.03.2024 9:15:00",
    "@d_old": "12", "@m_old": " марта", "@y_old": "2024", "@t_old": "10:00",
    "@d_new": "26", "@m_new": " марта", "@y_new": "2024", "@t_new": "11:00",
    "@Data_ReshenRevision": "15.04.2024", "@Nom_ReshenRevision": "12-45/2024",
    "@Soderg_ReshenRevision": "Жалобу удовлетворить частично.",
    "@Naim_UpolnomRevision": "Егоров С. В.(судья, Ленинский районный суд г. Краснодара)",
    "@D_Begin_Delo": "01.03.2024", "@D_End_Delo": "02.05.2024",
    "@N_Delo": "124", "@NN": "124", "@prot": "18-0457", "@post": "124", "@Nomer_Post": "124",
    "@nn_izv": "124", "@stat_narush": "ч. 1 ст. 3.2", "@2stat_narush": "ч. 1 ст. 3.2",
    "@st_prec": "п. 2 ч. 1 ст. 24.5",
    "@sostnarushen": "01.03.2024 в 11 ч 20 мин по адресу: г. Краснодар, ул. Северная, д. 310, "
                     "допущено складирование строительного мусора на придомовой территории вне "
                     "отведенных для этого мест, чем нарушен п. 4.2 Правил благоустройства "
                     "территории муниципального образования город Краснодар.",
    "@obst_narush": "не установлены", "@obst_smjag": "отсутствие состава административного "
                                                     "правонарушения",
    "@vid_nakazan": "штрафа в размере 3000 руб.", "@UIN": "0355431000000000001243",
    "@Summ_Shtraf": "3000.00", "@Summ_prop": "три тысячи рублей 00 копеек",
    "@Vid_Doc": "Постановление", "@Rass_Docum": "Протокол об административном правонарушении",
    "@reshen_opred": "Удовлетворить ходатайство ",
    "@Obosnov_Vozvr": "В протоколе не указаны сведения о потерпевшем и свидетелях.",
    "@podrazdelen": "Администрации Западного внутригородского округа города Краснодара",
    "@podrazdelen_rp": "Администрации Западного внутригородского округа города Краснодара",
    "@podrazdelen_dp": "Администрацию Западного внутригородского округа города Краснодара",
    "@upolnom_rp": "Петровым П.П.",
    "@Naim_AdmK": "Административная комиссия муниципального образования город Краснодар",
    "@Naim_AdmK2": "Административная комиссия при администрации муниципального образования "
                   "город Краснодар",
    "@Naim_AdmK_rp": "Административной комиссии муниципального образования город Краснодар",
    "@Adress_AdmK": "350000, г. Краснодар, ул. Красная, д. 122",
    "@Telephon": "8 (861) 218-92-60", "@Gorod": "г. Краснодар",
    "@Naim_Zakon_KoAP": "Закона Краснодарского края «Об административных правонарушениях»",
    "@User_AdmK": "Иванова И.И., Сидоров С.С., Кузнецова Е.А.",
    "@User_rp_AdmK": "Ивановой И.И., Сидорова С.С., Кузнецовой Е.А.",
    "@KBK": "92111601203010000140",
    "@Naim_Poluchat": "УФК по Краснодарскому краю (администрация муниципального образования "
                      "город Краснодар, л/с 04183011840)",
    "@Inn_Poluchat": "2310032246", "@Kpp_Poluchat": "231001001", "@Schet": "03100643000000011800",
    "@OKATO": "03701000", "@Bik_Bank": "010349101",
    "@Naim_Bank": "ЮЖНОЕ ГУ БАНКА РОССИИ//УФК по Краснодарскому краю г. Краснодар",
    "@KS": "40102810945370000010",
    "@Naim_SSP": "Западный районный отдел судебных приставов г. Краснодара",
    "@Naim_SSP_dp": "Западному районному отделу судебных приставов г. Краснодара",
    "@FIO_Rukovod": "Погорелов А.Р.", "@FIO_Rukovod_dp": "Погорелову А.Р.",
    "@IO_Rukovod": "Артур Русланович",
    "@Dolgn_Rukovod_dp": "Начальнику отделения - старшему судебному приставу",
    "@Adress_SSP": "350000, г. Краснодар, ул. Гаражная, д. 77", "@N_FSSP": "01-12/345",
    "@Nom_Opred": "7", "@Nom_Opred_Istreb": "3", "@post_prekr_ispoln": "2", "@N_Sopr_Post": "45",
    "@Reshen_Otvod": "Отказать в удовлетворении заявления",
    "@Zayavitel_Otvod": "гражданина, Смирнова Алексея Викторовича",
    "@User_Otvod": "члена комиссии, Сидорова Сергея Сергеевича",
    "@Naim_Podved": "Мировой судья судебного участка № 12 Западного внутригородского округа "
                    "г. Краснодара (350000, г. Краснодар, ул. Комсомольская, д. 6)",
    "@Subject_Istreb": "Петрова П. П. (Администрации Западного внутригородского округа)",
    "@osnovan_prekr": "Истечение сроков давности исполнения постановления",
    "@User_Privod": "гражданина, Смирнова Алексея Викторовича",
    "@Naim_Ispolnitel": "Управление МВД России по г. Краснодару",
    "@Soderg_Otvod": "Член комиссии является соседом лица, в отношении которого ведется "
                     "производство по делу.",
    "@Soderg_Podved": "Правонарушение совершено на территории другого муниципального "
                      "образования.",
    "@Soderg_Istreb": "В материалах дела отсутствуют фотоматериалы места правонарушения.",
    "@Dop_Doc_Istreb": "фотоматериалы места правонарушения; объяснения свидетелей.",
    "@Soderg_Ispravlen": "В постановлении № 124 неверно указана дата рождения.",
    "@Opred_Ispravlen": "Исправить в постановлении № 124 дату рождения на 12.04.1981.",
    "@soderg_prekr": "Постановление не было приведено в исполнение в течение двух лет.",
    "@comment_otlogen": "Болезнь лица, в отношении которого ведется производство по делу.",
    "@pnd": "1", "@Naim_Doc_Delo": "Определение о назначении времени и места рассмотрения дела",
    "@D_Doc_Delo": "05.03.2024", "@N_Doc_Delo": "124",
}

PERSON = {
    "@narushit": "Смирнов Алексей Викторович", "@narushit_io": "Смирнов А.В.",
    "@narushit_ip": "Смирнов Алексей Викторович", "@narushit_rp": "Смирнова Алексея Викторовича",
    "@narushit_dp": "Смирнову Алексею Викторовичу", "@narushit_vp": "Смирнова Алексея Викторовича",
    "@narushit_tp": "Смирновым Алексеем Викторовичем",
    "@Narushitel_rp": "Смирнова Алексея Викторовича",
    "@2narushit": "Смирнов Алексей Викторович", "@2narushit_rp": "Смирнова Алексея Викторовича",
    "@family_io_ip": "Смирнов А.В.", "@family_io_rp": "Смирнова А.В.",
    "@family_io_dp": "Смирнову А.В.",
    "@dtr_mr": "12.04.1981г.р., г. Краснодар", "@m_rojden": "г. Краснодар",
    "@adrmg": "350000, г. Краснодар, ул. Северная, д. 310, кв. 12, тел. 8 (918) 111-22-33",
    "@AdressMg": "350000, г. Краснодар, ул. Северная, д. 310, кв. 12",
    "@adrreg": "350000, г. Краснодар, ул. Северная, д. 310, кв. 12",
    "@dlg_mr_ua_tel": "ООО «Кубань-Сервис», менеджер, 8 (861) 255-10-10",
    "@doc": "Паспорт гражданина РФ, серия 0305 №123456, выдан 20.05.2005г., Отделом УФМС России "
            "по Краснодарскому краю в Западном округе г. Краснодара",
    "@sem": "женат", "@zp": "35000 руб.", "@igdv": "1", "@Pr_yavka": "явился",
    "@pr_vina_vp": "виновным", "@inn": "230901234567", "@ogrn": "",
}

ENTITY = {
    "@naimur": "ООО «Южный двор»", "@inn": "2309123456", "@kpp": "230901001",
    "@ua_tel": "350020, г. Краснодар, ул. Рашпилевская, д. 40, 8 (861) 262-00-00",
    "@rs": "40702810930000012345", "@ks": "30101810100000000602",
    "@bank": "Краснодарское отделение № 8619 ПАО Сбербанк", "@okonx": "71100",
    "@bic": "040349602", "@ogrn": "1022301234567", "@okpo": "12345678",
    "@ul_okato": "03401000000", "@Pr_yavka": "явилось",
    "@narushit": "ООО «Южный двор»", "@Narushitel_rp": "ООО «Южный двор»",
    "@adrmg": "350020, г. Краснодар, ул. Рашпилевская, д. 40",
    "@AdressMg": "350020, г. Краснодар, ул. Рашпилевская, д. 40",
}

LISTS = {"Pred": ("Кравченко О. Н.", "Кравченко О. Н."),
         "ZamPred": ("Белова Т. А.", "Беловой Т. А."),
         "OtvSekretar": ("Орлова М. С.", "Орловой М. С.")}


def values(code, stem):
    out = dict(COMMON)
    out.update(PERSON)
    if code == "ul":
        out.update(ENTITY)
        out["@narushit_ip"] = "Зуев Петр Ильич"
        out["@narushit_rp"] = out["@narushit_vp"] = "Зуева Петра Ильича"
        out["@narushit_dp"] = "Зуеву Петру Ильичу"
        out["@family_io_ip"], out["@family_io_dp"] = "Зуев П.И.", "Зуеву П.И."
        if stem == "titul_delo":
            out["@narushit"] = "Зуев Петр Ильич"
    if stem == "prot_rass":
        out["@vid_nakazan"] = "назначить наказание в виде административного штрафа в размере 3000 руб."
    if stem == "sopr_fssp":
        out["@Summ_Shtraf"] = "3 000,00 ₽"
    return out


def fill(source, target):
    stem, code = re.fullmatch(r"(.+)_(fl|dl|ul)\.odt", source.name).groups()
    table = {k.lower(): v for k, v in values(code, stem).items()}
    underline = {"fl": ("gr", "Adress_Fl_M"), "dl": ("dolgnostn", "Adress_Fl_M"),
                 "ul": ("-", "Adress_Ul")}[code]

    def content(xml):
        xml = xml.replace("<office:automatic-styles>",
                          '<office:automatic-styles><style:style style:name="PreviewU" '
                          'style:family="text"><style:text-properties '
                          'style:text-underline-style="solid" style:text-underline-width="auto" '
                          'style:text-underline-color="font-color"/></style:style>')

        def mark(m):
            name, text = m.group(1), m.group(2)
            chosen = re.fullmatch(rf"{underline[0]}\d", name) or name.startswith(underline[1]) \
                and name[len(underline[1]):] in ("", "2")
            return f'<text:span text:style-name="PreviewU">{text}</text:span>' if chosen else text

        xml = re.sub(r'<text:bookmark-start text:name="(\w+)"/>(.*?)<text:bookmark-end [^>]*/>',
                     mark, xml)
        xml = re.sub(r'<text:drop-down text:name="cbFIO_(rp_)?(\w+?)\d"/>',
                     lambda m: LISTS[m.group(2)][1 if m.group(1) else 0], xml)
        return mt.PLACEHOLDER.sub(lambda m: escape(table.get(m.group().lower(), m.group())), xml)

    with zipfile.ZipFile(source) as src, zipfile.ZipFile(target, "w") as dst:
        for info in src.infolist():
            data = src.read(info.filename)
            if info.filename == "content.xml":
                data = content(data.decode()).encode()
            dst.writestr(info, data)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    files = [Path(f) for f in sys.argv[2:]] or sorted(mt.OUT.glob("*.odt"))
    for source in files:
        fill(source, out / source.name)
    print(f"{len(files)} filled copies in {out}")


if __name__ == "__main__":
    main()
