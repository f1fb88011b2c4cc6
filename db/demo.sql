/* Demo data of the register of cases: reference directories, the structure
   of units and authorised persons, the address registry, commission meetings
   and a few dozen cases of the administrative commission of the city of
   Krasnodar in various states of proceedings, with their documents and payments.
   Run after the table, procedure, view and seed scripts on an empty register.
   Keys are written explicitly; every generator is moved past them at the end. */

/* ---------- Budget classification codes (SP_KBK) ---------- */
INSERT INTO SP_KBK (ID, KBK, NAIM) VALUES (1, '92111602010020000140', 'Административные штрафы по законам субъектов РФ за нарушение законов и иных нормативных актов субъектов РФ');
INSERT INTO SP_KBK (ID, KBK, NAIM) VALUES (2, '92111602020020000140', 'Административные штрафы по законам субъектов РФ за нарушение муниципальных правовых актов');
INSERT INTO SP_KBK (ID, KBK, NAIM) VALUES (3, '92111601203010000140', 'Административные штрафы по гл. 20 КоАП РФ за правонарушения, посягающие на общественный порядок');

/* ---------- Articles of the Law of Krasnodar Krai "On administrative offences" (SP_STAT) ---------- */
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (1, 'Нарушение тишины и покоя граждан', 'ст. 2.1', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (2, 'Нарушение установленных запретов на пляжах и в других местах массового отдыха на водных объектах', 'ст. 2.2', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (3, 'Приставание к гражданам в общественных местах', 'ст. 2.3', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (4, 'Нарушение порядка проведения уличных выступлений', 'ст. 2.4', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (5, 'Нарушение правил содержания домашних животных', 'ст. 2.6', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (6, 'Нарушение порядка сбора, вывоза, утилизации и переработки бытовых и промышленных отходов', 'ст. 3.1', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (7, 'Нарушение правил благоустройства территории городского округа', 'ч. 1 ст. 3.2', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (8, 'Нарушение правил благоустройства территории городского округа, совершенное повторно', 'ч. 2 ст. 3.2', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (9, 'Размещение транспортных средств на газонах и иных озелененных территориях', 'ст. 3.3', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (10, 'Повреждение или уничтожение зеленых насаждений', 'ст. 3.4', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (11, 'Нарушение порядка размещения нестационарных торговых объектов', 'ст. 3.10', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (12, 'Размещение объявлений и иной информации вне отведенных для этого мест', 'ст. 3.13', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (13, 'Торговля в неустановленных местах', 'ст. 3.14', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (14, 'Нарушение порядка организации работы объектов торговли и общественного питания в ночное время', 'ст. 3.16', 1);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (15, 'Неисполнение решений органов местного самоуправления, принятых в пределах их полномочий', 'ст. 6.1', 2);
INSERT INTO SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR, ID_SP_KBK) VALUES (16, 'Нарушение порядка размещения сезонных (летних) кафе', 'ст. 3.11', 2);

/* ---------- Grounds for terminating a case, articles of the federal code; GROUP_OSNOVAN: 0 preparation, 1 hearing, 2 review, 3 execution (SP_STAT_KOAP) ---------- */
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (1, 'Отсутствие события административного правонарушения', 'п. 1 ч. 1 ст. 24.5', 0);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (2, 'Отсутствие состава административного правонарушения', 'п. 2 ч. 1 ст. 24.5', 0);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (3, 'Истечение сроков давности привлечения к административной ответственности', 'п. 6 ч. 1 ст. 24.5', 0);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (4, 'Смерть физического лица, в отношении которого ведется производство по делу', 'п. 8 ч. 1 ст. 24.5', 0);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (5, 'Отсутствие события административного правонарушения', 'п. 1 ч. 1 ст. 24.5', 1);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (6, 'Отсутствие состава административного правонарушения', 'п. 2 ч. 1 ст. 24.5', 1);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (7, 'Малозначительность административного правонарушения (устное замечание)', 'ст. 2.9', 1);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (8, 'Истечение сроков давности привлечения к административной ответственности', 'п. 6 ч. 1 ст. 24.5', 1);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (9, 'Наличие обстоятельств, при которых не может быть начато производство по делу', 'п. 3 ч. 1 ст. 30.7', 2);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (10, 'Недоказанность обстоятельств, на основании которых было вынесено постановление', 'п. 3 ч. 1 ст. 30.7', 2);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (11, 'Малозначительность административного правонарушения', 'ст. 2.9, ст. 30.7', 2);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (12, 'Издание акта амнистии, устраняющего применение административного наказания', 'п. 1 ст. 31.7', 3);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (13, 'Смерть лица, привлеченного к административной ответственности', 'п. 3 ст. 31.7', 3);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (14, 'Истечение сроков давности исполнения постановления (ст. 31.9 КоАП РФ)', 'п. 4 ст. 31.7', 3);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (15, 'Признание утратившим силу закона или его положения, устанавливающего административную ответственность за содеянное', 'п. 2 ст. 31.7', 3);
INSERT INTO SP_STAT_KOAP (ID, NAIM_ST, NAIM_ST_SOCR, GROUP_OSNOVAN) VALUES (16, 'Вынесение постановления неправомочным органом (дело подлежит рассмотрению по подведомственности)', 'п. 5 ч. 1 ст. 30.7', 2);

/* ---------- Units that draw up protocols (SP_PODRAZDELEN) ---------- */
INSERT INTO SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN, NAIM_PODRAZDELEN_RP) VALUES (1, 'Администрация Западного внутригородского округа города Краснодара', 'Администрации Западного внутригородского округа города Краснодара');
INSERT INTO SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN, NAIM_PODRAZDELEN_RP) VALUES (2, 'Администрация Центрального внутригородского округа города Краснодара', 'Администрации Центрального внутригородского округа города Краснодара');
INSERT INTO SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN, NAIM_PODRAZDELEN_RP) VALUES (3, 'Администрация Карасунского внутригородского округа города Краснодара', 'Администрации Карасунского внутригородского округа города Краснодара');
INSERT INTO SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN, NAIM_PODRAZDELEN_RP) VALUES (4, 'Администрация Прикубанского внутригородского округа города Краснодара', 'Администрации Прикубанского внутригородского округа города Краснодара');
INSERT INTO SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN, NAIM_PODRAZDELEN_RP) VALUES (5, 'Департамент муниципального контроля администрации муниципального образования город Краснодар', 'Департамента муниципального контроля администрации муниципального образования город Краснодар');
INSERT INTO SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN, NAIM_PODRAZDELEN_RP) VALUES (6, 'Управление МВД России по городу Краснодару', 'Управления МВД России по городу Краснодару');

/* ---------- Authorised persons (SP_UPOLNOM) ---------- */
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (1, 'Литвинов', 'Павел', 'Сергеевич', 'Литвинова', 1);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (2, 'Коваленко', 'Марина', 'Викторовна', 'Коваленко', 1);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (3, 'Савченко', 'Игорь', 'Александрович', 'Савченко', 2);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (4, 'Ефимова', 'Наталья', 'Юрьевна', 'Ефимовой', 2);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (5, 'Головко', 'Роман', 'Евгеньевич', 'Головко', 3);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (6, 'Захарченко', 'Светлана', 'Ивановна', 'Захарченко', 3);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (7, 'Мирошниченко', 'Артем', 'Владимирович', 'Мирошниченко', 4);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (8, 'Пономарева', 'Юлия', 'Андреевна', 'Пономаревой', 4);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (9, 'Щербаков', 'Константин', 'Львович', 'Щербакова', 5);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (10, 'Степаненко', 'Вера', 'Михайловна', 'Степаненко', 5);
INSERT INTO SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_PODRAZDELEN) VALUES (11, 'Дьяченко', 'Алексей', 'Николаевич', 'Дьяченко', 6);

/* ---------- Tree of units and authorised persons: unit nodes (parent 0, STATE 0, image 13), person nodes under their unit (STATE 1, image 14 for a patronymic ending in "на", else 15) (STRUCTURA) ---------- */
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (1, 0, 1, 0, 13, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (2, 0, 2, 0, 13, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (3, 0, 3, 0, 13, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (4, 0, 4, 0, 13, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (5, 0, 5, 0, 13, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (6, 0, 6, 0, 13, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (7, 1, 1, 1, 15, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (8, 1, 2, 1, 14, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (9, 2, 3, 1, 15, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (10, 2, 4, 1, 14, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (11, 3, 5, 1, 15, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (12, 3, 6, 1, 14, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (13, 4, 7, 1, 15, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (14, 4, 8, 1, 14, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (15, 5, 9, 1, 15, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (16, 5, 10, 1, 14, '2024-01-15');
INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH) VALUES (17, 6, 11, 1, 15, '2024-01-15');

/* ---------- Members of the administrative commission; posts come with the database: 1 chairman, 2 deputy, 3 secretary, 4 member (SP_ADMK) ---------- */
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (1, 'Гречко', 'Андрей', 'Викторович', 'Гречко', 1, '2024-01-15');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (2, 'Соколова', 'Ирина', 'Петровна', 'Соколовой', 2, '2024-01-15');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (3, 'Ткаченко', 'Оксана', 'Николаевна', 'Ткаченко', 3, '2024-01-15');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (4, 'Бондаренко', 'Сергей', 'Иванович', 'Бондаренко', 4, '2024-01-15');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (5, 'Кравченко', 'Елена', 'Александровна', 'Кравченко', 4, '2024-01-15');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (6, 'Мельников', 'Дмитрий', 'Олегович', 'Мельникова', 4, '2024-01-15');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN, DK) VALUES (7, 'Шевченко', 'Виктор', 'Павлович', 'Шевченко', 4, '2024-01-15', '2026-09-19');
INSERT INTO SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, FAM_AK_RP, DOLGN, DN) VALUES (8, 'Руденко', 'Алла', 'Геннадьевна', 'Руденко', 4, '2026-09-20');

/* ---------- Bodies that review decisions or receive cases (SP_ORG) ---------- */
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (1, 'Ленинский районный суд г. Краснодара', '350000, г. Краснодар, ул. Постовая, д. 30');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (2, 'Октябрьский районный суд г. Краснодара', '350000, г. Краснодар, ул. Красная, д. 2');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (3, 'Прикубанский районный суд г. Краснодара', '350000, г. Краснодар, ул. Лизы Чайкиной, д. 4');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (4, 'Советский районный суд г. Краснодара', '350000, г. Краснодар, ул. Седина, д. 28');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (5, 'Краснодарский краевой суд', '350000, г. Краснодар, ул. Красная, д. 10');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (6, 'Управление МВД России по городу Краснодару', '350000, г. Краснодар, ул. Гимназическая, д. 60');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (7, 'Прокуратура города Краснодара', '350000, г. Краснодар, ул. Орджоникидзе, д. 41');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (8, 'Управление Роспотребнадзора по Краснодарскому краю', '350000, г. Краснодар, ул. Рашпилевская, д. 100');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (9, 'Мировой судья судебного участка № 45 Западного внутригородского округа г. Краснодара', '350000, г. Краснодар, ул. Калинина, д. 13');
INSERT INTO SP_ORG (ID, NAIM_ORG, ADRESS_ORG) VALUES (10, 'Межрегиональное управление Росприроднадзора по Краснодарскому краю и Республике Адыгея', '350000, г. Краснодар, ул. Рашпилевская, д. 36');

/* ---------- Posts in those bodies (SP_DOLGN_ORG) ---------- */
INSERT INTO SP_DOLGN_ORG (ID, NAIM, NAIM_RP) VALUES (1, 'Судья', 'Судьи');
INSERT INTO SP_DOLGN_ORG (ID, NAIM, NAIM_RP) VALUES (2, 'Председатель суда', 'Председателя суда');
INSERT INTO SP_DOLGN_ORG (ID, NAIM, NAIM_RP) VALUES (3, 'Прокурор города', 'Прокурора города');
INSERT INTO SP_DOLGN_ORG (ID, NAIM, NAIM_RP) VALUES (4, 'Заместитель прокурора города', 'Заместителя прокурора города');
INSERT INTO SP_DOLGN_ORG (ID, NAIM, NAIM_RP) VALUES (5, 'Начальник управления', 'Начальника управления');
INSERT INTO SP_DOLGN_ORG (ID, NAIM, NAIM_RP) VALUES (6, 'Заместитель начальника управления', 'Заместителя начальника управления');

/* ---------- Officials of those bodies (SP_UPOLNOM_ORG) ---------- */
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (1, 'Кузнецова', 'Ольга', 'Викторовна', 'Кузнецовой', 1, 1);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (2, 'Харченко', 'Игорь', 'Владимирович', 'Харченко', 2, 1);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (3, 'Бойко', 'Татьяна', 'Сергеевна', 'Бойко', 3, 1);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (4, 'Сидоренко', 'Максим', 'Андреевич', 'Сидоренко', 4, 1);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (5, 'Назаренко', 'Людмила', 'Павловна', 'Назаренко', 5, 1);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (6, 'Яковлев', 'Олег', 'Борисович', 'Яковлева', 7, 3);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (7, 'Тарасенко', 'Денис', 'Геннадьевич', 'Тарасенко', 7, 4);
INSERT INTO SP_UPOLNOM_ORG (ID, FAM_U, NAME_U, OTCH_U, FAM_U_RP, ID_SP_ORG, ID_SP_DOLGN_ORG) VALUES (8, 'Олейник', 'Валерий', 'Степанович', 'Олейника', 6, 5);

/* ---------- Banks (SP_BANK) ---------- */
INSERT INTO SP_BANK (ID, NAIM, BIK, KS) VALUES (1, 'ЮЖНОЕ ГУ БАНКА РОССИИ//УФК по Краснодарскому краю г. Краснодар', '010349101', '40102810945370000010');
INSERT INTO SP_BANK (ID, NAIM, BIK, KS) VALUES (2, 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602');
INSERT INTO SP_BANK (ID, NAIM, BIK, KS) VALUES (3, 'Филиал «Южный» ПАО Банк «ФК Открытие»', '040349700', '30101810400000000700');
INSERT INTO SP_BANK (ID, NAIM, BIK, KS) VALUES (4, 'Краснодарский региональный филиал АО «Россельхозбанк»', '040349536', '30101810700000000536');

/* ---------- Recipients of fines; OKATO holds the OKTMO code (SP_POLUCHAT) ---------- */
INSERT INTO SP_POLUCHAT (ID, NAIM_POLUCHAT, KGRB, INN, KPP, OKATO, NSCHET, ID_SP_BANK) VALUES (1, 'УФК по Краснодарскому краю (администрация муниципального образования город Краснодар, л/с 04183011840)', '921', '2310032246', '231001001', '03701000', '03100643000000011800', 1);
INSERT INTO SP_POLUCHAT (ID, NAIM_POLUCHAT, KGRB, INN, KPP, OKATO, NSCHET, ID_SP_BANK) VALUES (2, 'УФК по Краснодарскому краю (министерство финансов Краснодарского края, л/с 04182000940)', '816', '2308025190', '230801001', '03701000', '03100643000000011800', 1);

/* ---------- Bailiff offices (SP_SSP) ---------- */
INSERT INTO SP_SSP (ID, NAIM_SSP, ADRESS_SSP, DOLGN_RUKOVOD, FAM_RUKOVOD, NAME_RUKOVOD, OTCH_RUKOVOD) VALUES (1, 'Западный районный отдел судебных приставов г. Краснодара ГУФССП России по Краснодарскому краю', '350000, г. Краснодар, ул. Гаражная, д. 77', 'Начальник отделения - старший судебный пристав', 'Погорелов', 'Артур', 'Русланович');
INSERT INTO SP_SSP (ID, NAIM_SSP, ADRESS_SSP, DOLGN_RUKOVOD, FAM_RUKOVOD, NAME_RUKOVOD, OTCH_RUKOVOD) VALUES (2, 'Центральный районный отдел судебных приставов г. Краснодара ГУФССП России по Краснодарскому краю', '350000, г. Краснодар, ул. Красноармейская, д. 43', 'Начальник отделения - старший судебный пристав', 'Ермоленко', 'Наталья', 'Григорьевна');
INSERT INTO SP_SSP (ID, NAIM_SSP, ADRESS_SSP, DOLGN_RUKOVOD, FAM_RUKOVOD, NAME_RUKOVOD, OTCH_RUKOVOD) VALUES (3, 'Карасунский районный отдел судебных приставов г. Краснодара ГУФССП России по Краснодарскому краю', '350000, г. Краснодар, ул. Ставропольская, д. 168', 'Начальник отделения - старший судебный пристав', 'Гусейнов', 'Эльдар', 'Рамизович');
INSERT INTO SP_SSP (ID, NAIM_SSP, ADRESS_SSP, DOLGN_RUKOVOD, FAM_RUKOVOD, NAME_RUKOVOD, OTCH_RUKOVOD) VALUES (4, 'Прикубанский районный отдел судебных приставов г. Краснодара ГУФССП России по Краснодарскому краю', '350000, г. Краснодар, ул. Российская, д. 79', 'Начальник отделения - старший судебный пристав', 'Кириленко', 'Оксана', 'Юрьевна');

/* ---------- Mitigating and aggravating circumstances (SP_OBST_OTYAG) ---------- */
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (1, 'Раскаяние лица, совершившего административное правонарушение', 'п. 1 ч. 1 ст. 4.2 КоАП РФ');
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (2, 'Добровольное прекращение противоправного поведения лицом, совершившим административное правонарушение', 'п. 2 ч. 1 ст. 4.2 КоАП РФ');
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (3, 'Добровольное возмещение причиненного ущерба или добровольное устранение причиненного вреда', 'п. 4 ч. 1 ст. 4.2 КоАП РФ');
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (4, 'Совершение административного правонарушения женщиной, имеющей малолетнего ребенка', 'п. 7 ч. 1 ст. 4.2 КоАП РФ');
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (5, 'Продолжение противоправного поведения, несмотря на требование уполномоченных лиц прекратить его', 'п. 1 ч. 1 ст. 4.3 КоАП РФ');
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (6, 'Повторное совершение однородного административного правонарушения', 'п. 2 ч. 1 ст. 4.3 КоАП РФ');
INSERT INTO SP_OBST_OTYAG (ID, NAIM, OSNOVAN) VALUES (7, 'Совершение административного правонарушения в состоянии опьянения', 'п. 6 ч. 1 ст. 4.3 КоАП РФ');

/* ---------- Reasons for postponing a hearing (SP_PR_OTLOGEN_RASS) ---------- */
-- reason 1 (a motion of the person) is used for motions to postpone; the database may already have it
INSERT INTO SP_PR_OTLOGEN_RASS (ID, NAIM, OSNOVAN) SELECT 1, 'Ходатайство лица, в отношении которого ведется производство по делу об АП', 'ст. 24.4, ст. 29.7 КоАП РФ' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SP_PR_OTLOGEN_RASS WHERE ID = 1);
INSERT INTO SP_PR_OTLOGEN_RASS (ID, NAIM, OSNOVAN) VALUES (2, 'Неявка лица, в отношении которого ведется производство, при отсутствии сведений о его надлежащем извещении', 'ч. 2 ст. 25.1 КоАП РФ');
INSERT INTO SP_PR_OTLOGEN_RASS (ID, NAIM, OSNOVAN) VALUES (3, 'Необходимость явки потерпевшего, свидетеля или законного представителя', 'пп. 3 п. 1 ст. 29.4, п. 2 ч. 1 ст. 29.7 КоАП РФ');
INSERT INTO SP_PR_OTLOGEN_RASS (ID, NAIM, OSNOVAN) VALUES (4, 'Необходимость истребования дополнительных материалов по делу', 'пп. 3 п. 1 ст. 29.4 КоАП РФ');
INSERT INTO SP_PR_OTLOGEN_RASS (ID, NAIM, OSNOVAN) VALUES (5, 'Болезнь или иная уважительная причина неявки лица, подтвержденная документально', 'ст. 24.4, ч. 2 ст. 25.1 КоАП РФ');
INSERT INTO SP_PR_OTLOGEN_RASS (ID, NAIM, OSNOVAN) VALUES (6, 'Неявка без уважительной причины лица, присутствие которого признано обязательным', 'ч. 3 ст. 25.1, п. 3 ч. 1 ст. 29.4 КоАП РФ');

/* ---------- Documents examined at hearings (SP_DOC_RASS) ---------- */
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (1, 'Протокол об административном правонарушении');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (2, 'Фотоматериалы (фототаблица) к протоколу');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (3, 'Объяснение лица, в отношении которого ведется производство по делу');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (4, 'Акт осмотра территории (объекта)');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (5, 'Объяснения свидетелей');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (6, 'Копия документа, удостоверяющего личность');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (7, 'Выписка из Единого государственного реестра юридических лиц');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (8, 'Рапорт сотрудника полиции');
INSERT INTO SP_DOC_RASS (ID, NAIM_DOC_RASS) VALUES (9, 'Копия приказа о назначении на должность');

/* ---------- Grounds for ending enforcement proceedings (SP_OSNOVAN_OKONCH_IP) ---------- */
INSERT INTO SP_OSNOVAN_OKONCH_IP (ID, OSNOVAN_OKONCH_IP) VALUES (1, 'Фактическое исполнение требований исполнительного документа (п. 1 ч. 1 ст. 47 Федерального закона № 229-ФЗ)');
INSERT INTO SP_OSNOVAN_OKONCH_IP (ID, OSNOVAN_OKONCH_IP) VALUES (2, 'Возвращение исполнительного документа взыскателю по основаниям ст. 46 Федерального закона № 229-ФЗ (п. 3 ч. 1 ст. 47)');
INSERT INTO SP_OSNOVAN_OKONCH_IP (ID, OSNOVAN_OKONCH_IP) VALUES (3, 'Невозможность установить местонахождение должника и его имущества (п. 3 ч. 1 ст. 46 Федерального закона № 229-ФЗ)');
INSERT INTO SP_OSNOVAN_OKONCH_IP (ID, OSNOVAN_OKONCH_IP) VALUES (4, 'Отсутствие у должника имущества, на которое может быть обращено взыскание (п. 4 ч. 1 ст. 46 Федерального закона № 229-ФЗ)');
INSERT INTO SP_OSNOVAN_OKONCH_IP (ID, OSNOVAN_OKONCH_IP) VALUES (5, 'Направление копии исполнительного документа по месту работы должника (п. 8 ч. 1 ст. 47 Федерального закона № 229-ФЗ)');
INSERT INTO SP_OSNOVAN_OKONCH_IP (ID, OSNOVAN_OKONCH_IP) VALUES (6, 'Прекращение исполнительного производства (п. 4 ч. 1 ст. 47 Федерального закона № 229-ФЗ)');

/* ---------- Payment documents (SP_DOC_PAY) ---------- */
INSERT INTO SP_DOC_PAY (ID, NAIM_DOC, NAIM_DOC_SHORT) VALUES (1, 'Платежное поручение', 'П/П');
INSERT INTO SP_DOC_PAY (ID, NAIM_DOC, NAIM_DOC_SHORT) VALUES (2, 'Квитанция (извещение) формы № ПД-4', 'ПД-4');
INSERT INTO SP_DOC_PAY (ID, NAIM_DOC, NAIM_DOC_SHORT) VALUES (3, 'Чек-ордер', 'Чек-ордер');
INSERT INTO SP_DOC_PAY (ID, NAIM_DOC, NAIM_DOC_SHORT) VALUES (4, 'Сведения о платеже из ГИС ГМП', 'ГИС ГМП');
INSERT INTO SP_DOC_PAY (ID, NAIM_DOC, NAIM_DOC_SHORT) VALUES (5, 'Платежное поручение (взыскание через ФССП)', 'П/П ФССП');

/* ---------- Identity documents with their codes (SP_DOC) ---------- */
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (1, 'Паспорт гражданина Российской Федерации', '21');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (2, 'Свидетельство о рождении', '03');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (3, 'Военный билет', '07');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (4, 'Паспорт иностранного гражданина', '10');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (5, 'Вид на жительство в Российской Федерации', '12');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (6, 'Временное удостоверение личности гражданина Российской Федерации', '14');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (7, 'Разрешение на временное проживание в Российской Федерации', '15');
INSERT INTO SP_DOC (ID, NAIM_DOC, KOD_DOC) VALUES (8, 'Паспорт гражданина РФ, удостоверяющий личность за пределами РФ', '22');

/* ---------- Countries of citizenship (SP_NATIONALITY) ---------- */
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (1, 'Россия', 'RUS');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (2, 'Армения', 'ARM');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (3, 'Азербайджан', 'AZE');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (4, 'Беларусь', 'BLR');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (5, 'Грузия', 'GEO');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (6, 'Казахстан', 'KAZ');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (7, 'Таджикистан', 'TJK');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (8, 'Узбекистан', 'UZB');
INSERT INTO SP_NATIONALITY (ID, NAME, KOD) VALUES (9, 'Украина', 'UKR');

/* ---------- Localities (SP_PUNKT) ---------- */
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (1, 'Краснодар', 'г.');
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (2, 'Елизаветинская', 'ст-ца');
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (3, 'Старокорсунская', 'ст-ца');
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (4, 'Березовый', 'пос.');
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (5, 'Знаменский', 'пос.');
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (6, 'Ленина', 'х.');
INSERT INTO SP_PUNKT (ID, NAIM_PUNKT, PUNKT_SOCR) VALUES (7, 'Лорис', 'пос.');

/* ---------- Streets (SP_STREET) ---------- */
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (1, 'Красная', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (2, 'Северная', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (3, 'Ставропольская', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (4, 'Московская', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (5, 'Уральская', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (6, 'Тургенева', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (7, 'Российская', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (8, 'Гагарина', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (9, 'Садовая', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (10, 'Ленина', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (11, 'Школьная', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (12, 'Центральная', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (13, 'Мира', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (14, 'Чекистов', 'пр-т');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (15, 'Зиповская', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (16, 'Кубанская Набережная', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (17, 'Лазурный', 'пер.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (18, 'Восточно-Кругликовская', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (19, 'Рождественская Набережная', 'ул.');
INSERT INTO SP_STREET (ID, NAIM_STREET, STREET_SOCR) VALUES (20, 'Бородинский', 'проезд');

/* ---------- Address registry: localities (STATE 1, no parent), streets (2), houses (3), flats (4) (ADRESS) ---------- */
-- Краснодар г.
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (1, 'Краснодар г.', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (2, 1, 'Бородинский проезд', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (3, 2, 'д.6', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (4, 3, 'кв.44', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (5, 1, 'Восточно-Кругликовская ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (6, 5, 'д.22', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (7, 6, 'кв.58', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (8, 6, 'кв.104', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (9, 5, 'д.64', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (10, 1, 'Гагарина ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (11, 10, 'д.148', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (12, 11, 'кв.9', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (13, 1, 'Зиповская ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (14, 13, 'д.5', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (15, 13, 'д.22', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (16, 15, 'кв.56', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (17, 1, 'Красная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (18, 17, 'д.2', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (19, 17, 'д.10', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (20, 17, 'д.122', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (21, 20, 'кв.45', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (22, 17, 'д.176', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (23, 22, 'кв.8', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (24, 1, 'Кубанская Набережная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (25, 24, 'д.31', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (26, 25, 'кв.12', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (27, 25, 'кв.77', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (28, 1, 'Лазурный пер.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (29, 28, 'д.4', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (30, 1, 'Мира ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (31, 30, 'д.41', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (32, 31, 'кв.3', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (33, 31, 'кв.18', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (34, 1, 'Московская ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (35, 34, 'д.56', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (36, 35, 'кв.3', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (37, 35, 'кв.17', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (38, 34, 'д.69', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (39, 1, 'Рождественская Набережная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (40, 39, 'д.9', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (41, 40, 'кв.211', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (42, 1, 'Российская ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (43, 42, 'д.72', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (44, 43, 'кв.140', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (45, 42, 'д.251', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (46, 45, 'кв.15', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (47, 1, 'Северная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (48, 47, 'д.324', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (49, 48, 'кв.18', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (50, 47, 'д.405', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (51, 47, 'д.490', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (52, 47, 'д.512', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (53, 52, 'кв.120', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (54, 1, 'Ставропольская ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (55, 54, 'д.2', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (56, 54, 'д.64', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (57, 56, 'кв.29', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (58, 54, 'д.107', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (59, 54, 'д.189', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (60, 59, 'кв.7', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (61, 1, 'Тургенева ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (62, 61, 'д.106', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (63, 61, 'д.135', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (64, 63, 'кв.12', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (65, 63, 'кв.61', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (66, 1, 'Уральская ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (67, 66, 'д.12', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (68, 66, 'д.79', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (69, 68, 'кв.33', 4);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (70, 1, 'Чекистов пр-т', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (71, 70, 'д.37', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (72, 71, 'кв.90', 4);
-- Елизаветинская ст-ца
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (73, 'Елизаветинская ст-ца', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (74, 73, 'Садовая ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (75, 74, 'д.3', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (76, 74, 'д.14', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (77, 73, 'Центральная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (78, 77, 'д.57', 3);
-- Старокорсунская ст-ца
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (79, 'Старокорсунская ст-ца', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (80, 79, 'Ленина ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (81, 80, 'д.1', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (82, 80, 'д.44', 3);
-- Березовый пос.
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (83, 'Березовый пос.', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (84, 83, 'Центральная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (85, 84, 'д.1', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (86, 84, 'д.15', 3);
-- Знаменский пос.
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (87, 'Знаменский пос.', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (88, 87, 'Школьная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (89, 88, 'д.1', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (90, 88, 'д.3', 3);
-- Ленина х.
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (91, 'Ленина х.', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (92, 91, 'Центральная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (93, 92, 'д.2', 3);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (94, 92, 'д.8', 3);
-- Лорис пос.
INSERT INTO ADRESS (ID, NAIM, STATE) VALUES (95, 'Лорис пос.', 1);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (96, 95, 'Центральная ул.', 2);
INSERT INTO ADRESS (ID, ID_PARENT, NAIM, STATE) VALUES (97, 96, 'д.19', 3);

/* ---------- Commission meetings (ZASEDAN_KOMISS) ---------- */
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (1, 1, '2026-08-05 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (2, 2, '2026-08-19 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (3, 3, '2026-09-02 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (4, 4, '2026-09-16 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (5, 5, '2026-09-30 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (6, 6, '2026-10-14 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (7, 7, '2026-10-28 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (8, 8, '2026-11-11 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (9, 9, '2026-12-02 10:00');
INSERT INTO ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) VALUES (10, 10, '2026-12-16 10:00');

/* ---------- Composition of each meeting: the members in office on its date; PARTICIPATION 0 for an absent member (STRUCTURE_KOMISS) ---------- */
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (1, 1, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (2, 1, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (3, 1, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (4, 1, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (5, 1, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (6, 1, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (7, 1, 7, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (8, 2, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (9, 2, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (10, 2, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (11, 2, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (12, 2, 5, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (13, 2, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (14, 2, 7, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (15, 3, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (16, 3, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (17, 3, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (18, 3, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (19, 3, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (20, 3, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (21, 3, 7, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (22, 4, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (23, 4, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (24, 4, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (25, 4, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (26, 4, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (27, 4, 6, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (28, 4, 7, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (29, 5, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (30, 5, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (31, 5, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (32, 5, 4, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (33, 5, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (34, 5, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (35, 5, 8, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (36, 6, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (37, 6, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (38, 6, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (39, 6, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (40, 6, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (41, 6, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (42, 6, 8, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (43, 7, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (44, 7, 2, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (45, 7, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (46, 7, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (47, 7, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (48, 7, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (49, 7, 8, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (50, 8, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (51, 8, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (52, 8, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (53, 8, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (54, 8, 5, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (55, 8, 6, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (56, 8, 8, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (57, 9, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (58, 9, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (59, 9, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (60, 9, 4, 0);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (61, 9, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (62, 9, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (63, 9, 8, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (64, 10, 1, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (65, 10, 2, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (66, 10, 3, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (67, 10, 4, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (68, 10, 5, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (69, 10, 6, 1);
INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION) VALUES (70, 10, 8, 1);

/* ---------- Cases (REG_POST). NARUSHEN: 2 natural person, 1 official, 0 legal entity; NN is the running case number ---------- */
-- case 1, No. 1, natural person: registered, called to meeting 1, heard, fine 2000, notice with receipt, paid 2000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    1, 1, 10, 'ЗВО-0412', '2026-07-13', '2026-07-15', 7, 2, 7, 0, 1, '2026-08-05',
    '09.07.2026 в 10:20 по адресу: г. Краснодар, ул. Северная, 324 допустил складирование строительного мусора на прилегающей к жилому дому территории, чем нарушил требования Правил благоустройства территории муниципального образования город Краснодар.',
    'Ковалев', 'Сергей', 'Анатольевич', 'М', '1979-04-12', 'гор. Краснодар', 1, 'Краснодар г., Северная ул., д.324, кв.18', 'Краснодар г., Северная ул., д.324, кв.18', '8 (861) 255-14-03', 1, '03 09', '481527', '2009-05-20', 'Отделом УФМС России по Краснодарскому краю в Западном округе гор. Краснодара', 'ООО «Кубаньстройресурс»', 'Краснодар г., Уральская ул., д.75', 'прораб', '+7 918 345-12-67', 1, 62000, 2, '231011453538',
    '2026-08-05 10:00', 1, 1, 'Постановление', 'П-1', '2026-08-05', 1, 2000.00,
    2, 1, 0, 1, '2026-08-21', '2026-08-25',
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 2, No. 2, legal entity: registered, called to meeting 1, heard, fine 30000, notice with receipt, sent to bailiffs, enforcement proceedings
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, PR_DOC_SSP, PR_PRINT_DOC_SSP, ID_SP_SSP, P_PRN, P_PRN_IZV)
  VALUES (
    2, 2, 25, 'ДМК-0187', '2026-07-14', '2026-07-16', 16, 0, 6, 0, 1, '2026-08-05',
    '10.07.2026 в 14:00 по адресу: г. Краснодар, ул. Северная, 490 юридическое лицо не обеспечило вывоз твердых коммунальных отходов с контейнерной площадки, отходы размещены вне контейнеров.',
    'Гаврилов', 'Олег', 'Николаевич', 'М', 'генеральный директор', '8 (861) 201-33-44', '2310123454', '1022301234560',
    'ООО «Кубань-Сервис»', 'Краснодар г., Северная ул., д.490', '231001001', '40702810630000012345', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '71234561', '71100',
    '2026-08-05 10:15', 1, 1, 'Постановление', 'П-2', '2026-08-05', '2026-08-05', 1, 30000.00,
    2, 1, 0,
    1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 3, No. 3, natural person: registered, called to meeting 1, heard, warning
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    3, 3, 10, '21 054318', '2026-07-15', '2026-07-20', 17, 2, 1, 0, 1, '2026-08-05',
    '11.07.2026 в 23:40 в квартире по адресу: г. Краснодар, ул. Ставропольская, 189, кв. 7 громко слушал музыку, чем нарушил тишину и покой граждан в ночное время.',
    'Булгаков', 'Игорь', 'Петрович', 'М', '1968-01-25', 'гор. Армавир Краснодарского края', 1, 'Краснодар г., Ставропольская ул., д.189, кв.7', 'Краснодар г., Ставропольская ул., д.189, кв.7', '8 (861) 233-45-90', 1, '03 13', '915032', '2013-02-14', 'Отделом УФМС России по Краснодарскому краю в Карасунском округе гор. Краснодара', 'пенсионер', 1, 21500, 0,
    '2026-08-05 10:30', 1, 1, 'Постановление', 'П-3', '2026-08-05', 0, 'Раскаяние лица, совершившего административное правонарушение', 1,
    1, 1, 3, 1, 1, 1, 1, 1, 1);
-- case 4, No. 4, official: registered, called to meeting 1, heard, fine 5000, notice with receipt, paid 5000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    4, 4, 10, 'ПВО-0096', '2026-07-17', '2026-07-20', 14, 1, 11, 0, 1, '2026-08-05',
    '13.07.2026 при проверке установлено, что директор магазина допустил размещение нестационарного торгового объекта (торговой палатки) у дома № 106 по ул. Тургенева без договора на размещение.',
    'Горбунов', 'Вадим', 'Николаевич', 'М', '1983-06-17', 'гор. Ростов-на-Дону', 1, 'Краснодар г., Тургенева ул., д.135, кв.61', 'Краснодар г., Тургенева ул., д.135, кв.61', 1, '60 05', '704418', '2005-07-01', 'ОВД Октябрьского района гор. Ростова-на-Дону', 'ООО «Фуд Маркет Юг»', 'Краснодар г., Тургенева ул., д.106', 'директор магазина', '+7 989 120-44-31', 1, 85000, 1,
    '2026-08-05 10:45', 1, 1, 'Постановление', 'П-4', '2026-08-05', 1, 5000.00,
    2, 1, 0, 1, '2026-08-24', '2026-08-27',
    1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 5, No. 5, natural person: registered, called to meeting 2, heard, fine 3000, notice with receipt, decision sent by letter, sent to bailiffs
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, PR_DOC_SSP, PR_PRINT_DOC_SSP, ID_SP_SSP, P_PRN, P_PRN_IZV)
  VALUES (
    5, 5, 14, 'КВО-0231', '2026-08-03', '2026-08-04', 11, 2, 9, 0, 2, '2026-08-19',
    '31.07.2026 в 08:15 по адресу: г. Краснодар, ул. Восточно-Кругликовская, 22 разместил легковой автомобиль на газоне у жилого дома.',
    'Сидорчук', 'Максим', 'Игоревич', 'М', '1998-11-08', 'гор. Краснодар', 1, 'Краснодар г., Восточно-Кругликовская ул., д.22, кв.104', 'Краснодар г., Восточно-Кругликовская ул., д.22, кв.104', 1, '03 18', '365120', '2018-12-05', 'ГУ МВД России по Краснодарскому краю', 'ООО «Логистик-Кубань»', 'Краснодар г., Северная ул., д.490', 'водитель-экспедитор', '+7 918 003-71-19', 0, 48000, 0, '231127045577',
    '2026-08-19 10:00', 0, 1, 'Постановление', 'П-5', '2026-08-19', '2026-08-31', 1, 3000.00,
    2, 1, 0,
    1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1);
-- case 6, No. 6, natural person: registered, called to meeting 2, heard, terminated at the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    6, 6, 11, 'ЦВО-0158', '2026-08-03', '2026-08-05', 10, 2, 5, 0, 2, '2026-08-19',
    '30.07.2026 в 12:30 по адресу: ст-ца Елизаветинская, ул. Садовая, 14 допустила выгул собаки без поводка на детской площадке.',
    'Лысенко', 'Галина', 'Федоровна', 'Ж', '1957-03-29', 'с. Кущевское Кущевского р-на Краснодарского края', 1, 'Елизаветинская ст-ца, Садовая ул., д.14', 'Елизаветинская ст-ца, Садовая ул., д.14', '8 (861) 229-30-11', 1, '03 03', '118402', '2003-04-16', 'Прикубанским РОВД гор. Краснодара', 'пенсионер', 2, 19800, 0,
    '2026-08-19 10:15', 1, 1, 'Постановление', 'П-6', '2026-08-19', 2, 7, 'отсутствием существенной угрозы охраняемым общественным отношениям; ограничиться устным замечанием',
    1, 1, 6, 1, 1, 1, 1, 1, 1);
-- case 7, No. 7, natural person: registered, called to meeting 2, heard, fine 1500, notice with receipt, paid 500, paid 500
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, TEL, SEM, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    7, 7, 10, '21 061207', '2026-08-04', '2026-08-06', 17, 2, 13, 0, 2, '2026-08-19',
    '02.08.2026 в 11:00 у дома № 31 по ул. Кубанская Набережная осуществлял торговлю овощами с рук в месте, не отведенном для торговли.',
    'Абрамян', 'Гарик', 'Ашотович', 'М', '1987-08-14', 'гор. Ереван Республики Армения', 2, 'Краснодар г., Кубанская Набережная ул., д.31, кв.12', 'Краснодар г., Кубанская Набережная ул., д.31, кв.12', 4, 'AR', '0457812', '2019-03-22', 'Полиция Республики Армения 008', 'не работает', '+7 967 318-25-04', 1, 2,
    '2026-08-19 10:30', 1, 1, 'Постановление', 'П-7', '2026-08-19', 1, 1500.00,
    1, 1, 0,
    1, 1, 7, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 8, No. 8, natural person: registered, called to meeting 2, heard, fine 2500, notice with receipt, decision cancelled on review, case terminated
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    8, 8, 16, 'КВО-0240', '2026-08-06', '2026-08-07', 12, 2, 7, 0, 2, '2026-08-19',
    '03.08.2026 в 09:40 по адресу: г. Краснодар, ул. Уральская, 79 допустила выброс бытового мусора вне контейнерной площадки.',
    'Павленко', 'Ольга', 'Сергеевна', 'Ж', '1985-02-02', 'гор. Краснодар', 1, 'Краснодар г., Уральская ул., д.79, кв.33', 'Краснодар г., Уральская ул., д.79, кв.33', '8 (861) 232-18-77', 1, '03 10', '583366', '2010-03-11', 'Отделом УФМС России по Краснодарскому краю в Карасунском округе гор. Краснодара', 'МБДОУ МО г. Краснодар «Детский сад № 12»', 'Краснодар г., Уральская ул., д.12', 'воспитатель', '+7 918 216-90-40', 1, 38000, 2, '231209114510',
    '2026-08-19 10:45', 1, 1, 'Постановление', 'П-8', '2026-08-19', 2, 10, 'недоказанностью обстоятельств, на основании которых было вынесено постановление',
    2, 1, 0,
    1, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 9, No. 9, legal entity: registered, called to meeting 3, heard, fine 20000, notice with receipt, decision sent by letter, paid 20000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    9, 9, 10, 'ЦВО-0171', '2026-08-14', '2026-08-17', 9, 0, 7, 0, 3, '2026-09-02',
    '11.08.2026 юридическое лицо не обеспечило уборку мусора и скошенной травы с тротуара и газона, прилегающих к зданию по ул. Ставропольской, 189.',
    'Лукьяненко', 'Ирина', 'Владимировна', 'Ж', 'генеральный директор', '8 (861) 260-71-08', '2312054326', '1092312345674',
    'ООО «Юг-Торг»', 'Краснодар г., Ставропольская ул., д.189', '231201001', '40702810130000067890', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '61234565', '71100',
    '2026-09-02 10:00', 1, 1, 'Постановление', 'П-9', '2026-09-02', '2026-09-08', 1, 20000.00,
    2, 1, 0, 1, '2026-09-29', '2026-10-01',
    1, 1, 9, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 10, No. 10, natural person: registered, called to meeting 3, heard, warning
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, TEL, SEM, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    10, 10, 10, '21 063390', '2026-08-15', '2026-08-18', 17, 2, 3, 0, 3, '2026-09-02',
    '12.08.2026 в 19:10 в сквере у дома № 57 по ул. Центральной ст-цы Елизаветинской навязчиво приставал к гражданам с требованием денег.',
    'Ткачук', 'Роман', 'Олегович', 'М', '2001-05-30', 'ст-ца Елизаветинская гор. Краснодара', 1, 'Елизаветинская ст-ца, Центральная ул., д.57', 'Елизаветинская ст-ца, Центральная ул., д.57', 1, '03 21', '104735', '2021-06-15', 'ГУ МВД России по Краснодарскому краю', 'студент КубГАУ', '+7 995 204-17-88', 0, 0,
    '2026-09-02 10:15', 1, 1, 'Постановление', 'П-10', '2026-09-02', 0,
    1, 1, 10, 1, 1, 1, 1, 1, 1);
-- case 11, No. 11, natural person: registered, called to meeting 3, heard, fine 3000, notice with receipt, decision cancelled on review, returned for a new hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    VID_DOC, NOMER_POST, DATA_POST,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    NOMER_IZV, P_PRN, P_PRN_IZV)
  VALUES (
    11, 11, 17, 'ЗВО-0429', '2026-08-17', '2026-08-19', 7, 2, 10, 0, 3, '2026-09-02',
    '13.08.2026 в 13:00 у дома № 37 по пр-ту Чекистов без разрешительных документов произвел обрезку (кронирование) двух деревьев, повредив зеленые насаждения.',
    'Демченко', 'Николай', 'Васильевич', 'М', '1972-12-19', 'гор. Краснодар', 1, 'Краснодар г., Чекистов пр-т, д.37, кв.90', 'Краснодар г., Чекистов пр-т, д.37, кв.90', '8 (861) 274-62-15', 1, '03 17', '662908', '2017-12-27', 'ГУ МВД России по Краснодарскому краю', 'ООО «ЮгТеплоМонтаж»', 'Краснодар г., Зиповская ул., д.5', 'мастер участка', '+7 918 477-33-21', 1, 57000, 1, '230814036138',
    'Постановление', 'П-11', '2026-09-02',
    2, 1, 0,
    11, 1, 1);
-- case 12, No. 12, official: registered, called to meeting 3, heard, fine 10000, notice with receipt, decision amended on review (fine 5000), paid 5000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    12, 12, 15, 'ПВО-0104', '2026-08-18', '2026-08-20', 14, 1, 6, 0, 3, '2026-09-02',
    '14.08.2026 должностное лицо ООО «Кубань-Маркет» не обеспечило заключение договора на вывоз отходов, отходы складируются у здания по ул. Ставропольской, 107.',
    'Кравец', 'Юрий', 'Александрович', 'М', '1976-03-08', 'гор. Краснодар', 1, 'Краснодар г., Мира ул., д.41, кв.3', 'Краснодар г., Мира ул., д.41, кв.3', '8 (861) 253-90-67', 1, '03 21', '330917', '2021-03-19', 'ГУ МВД России по Краснодарскому краю', 'ООО «Кубань-Маркет»', 'Краснодар г., Ставропольская ул., д.107', 'заместитель директора', '+7 918 111-60-28', 1, 90000, 3, '231215047238',
    '2026-09-02 10:45', 1, 1, 'Постановление', 'П-12', '2026-09-02', 1, 5000.00,
    2, 1, 0, 1, '2026-10-23', '2026-10-26',
    1, 1, 12, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 13, No. 13, natural person: registered, called to meeting 4, hearing postponed to meeting 5, heard, fine 3000, notice with receipt
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, TEL, SEM, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    13, 13, 10, '21 068821', '2026-08-24', '2026-08-26', 17, 2, 9, 0, 5, '2026-09-30',
    '21.08.2026 в 18:40 разместил автомобиль на озелененной территории у дома № 56 по ул. Московской.',
    'Федоренко', 'Артур', 'Витальевич', 'М', '2003-02-27', 'гор. Краснодар', 1, 'Краснодар г., Московская ул., д.56, кв.17', 'Краснодар г., Московская ул., д.56, кв.17', 1, '03 23', '018844', '2023-03-14', 'ГУ МВД России по Краснодарскому краю', 'не работает', '+7 900 257-33-90', 0, 0,
    '2026-09-30 10:00', 1, 1, 'Постановление', 'П-13', '2026-09-30', 1, 3000.00,
    2, 1, 0,
    1, 1, 13, 1, 1, 1, 1, 1, 1, 1);
-- case 14, No. 14, natural person: registered, called to meeting 4, heard, fine 1000, notice with receipt, clerical error corrected, paid 1000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    14, 14, 10, 'ПВО-0112', '2026-08-31', '2026-09-01', 13, 2, 12, 0, 4, '2026-09-16',
    '27.08.2026 в 16:20 разместила объявления об оказании услуг на фасаде жилого дома и опорах освещения по ул. Центральной пос. Березового.',
    'Семенова', 'Татьяна', 'Дмитриевна', 'Ж', '1988-06-25', 'гор. Краснодар', 1, 'Березовый пос., Центральная ул., д.15', 'Березовый пос., Центральная ул., д.15', 1, '03 08', '457219', '2008-07-10', 'Отделом УФМС России по Краснодарскому краю в Прикубанском округе гор. Краснодара', 'ГБУЗ «Краевая клиническая больница № 2»', 'Краснодар г., Красных Партизан ул., д.6', 'медицинская сестра', '+7 918 044-12-35', 1, 41000, 2,
    '2026-09-16 10:15', 1, 1, 'Постановление', 'П-14', '2026-09-16', 1, 1000.00, 'Совершение административного правонарушения женщиной, имеющей малолетнего ребенка', 4,
    2, 1, 0, 1, '2026-09-24', '2026-09-25',
    1, 1, 14, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 15, No. 15, natural person: registered, called to meeting 4, heard, fine 2000, notice with receipt, execution terminated
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    15, 15, 22, '21 066745', '2026-09-01', '2026-09-03', 17, 2, 13, 0, 4, '2026-09-16',
    '28.08.2026 в 10:30 на ул. Центральной х. Ленина осуществлял торговлю саженцами с автомобиля в месте, не отведенном для торговли.',
    'Прокопенко', 'Василий', 'Степанович', 'М', '1960-09-11', 'х. Ленина гор. Краснодара', 1, 'Ленина х., Центральная ул., д.8', 'Ленина х., Центральная ул., д.8', '8 (861) 227-41-19', 1, '03 06', '190265', '2006-10-03', 'Прикубанским РОВД гор. Краснодара', 'пенсионер', 1, 23400, 0,
    '2026-09-16 10:30', 1, 1, 'Постановление', 'П-15', '2026-09-16', 2, 13, 'в связи со смертью лица, привлеченного к административной ответственности (свидетельство о смерти от 10.11.2026)',
    1, 1, 0,
    1, 1, 15, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 16, No. 16, legal entity: registered, called to meeting 4, heard, passed on by jurisdiction at the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    16, 16, 13, 'ЗВО-0437', '2026-09-02', '2026-09-04', 7, 0, 14, 0, 4, '2026-09-16',
    '29.08.2026 в 01:30 кафе-бар по адресу: г. Краснодар, ул. Красная, 176 осуществляло деятельность с музыкальным сопровождением в ночное время с превышением допустимого уровня шума.',
    'Егоров', 'Станислав', 'Юрьевич', 'М', 'директор', '8 (861) 259-44-02', '2309055111', '1202300077880',
    'ООО «Ночной город»', 'Краснодар г., Красная ул., д.176', '230901001', '40702810930000007788', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '51234563', '71400',
    '2026-09-16 10:45', 1, 1, 'Определение', 'О-16/2', '2026-09-16', 3,
    1, 1, 16, 1, 1, 1, 1, 1, 1);
-- case 17, No. 17, natural person: registered, called to meeting 5, repeated offence, heard, fine 4000, notice with receipt, paid 2000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    17, 17, 10, 'ЗВО-0445', '2026-09-11', '2026-09-15', 8, 2, 8, 1, 5, '2026-09-30',
    '08.09.2026 в 09:00 повторно в течение года допустил складирование автомобильных шин и металлолома на придомовой территории по ул. Гагарина, 148.',
    'Белоус', 'Андрей', 'Михайлович', 'М', '1990-10-21', 'гор. Краснодар', 1, 'Краснодар г., Гагарина ул., д.148, кв.9', 'Краснодар г., Гагарина ул., д.148, кв.9', 1, '03 15', '309774', '2015-11-02', 'Отделом УФМС России по Краснодарскому краю в Западном округе гор. Краснодара', 'ООО «ТрансАвто»', 'Краснодар г., Московская ул., д.69', 'инженер', '+7 988 245-19-06', 1, 64000, 1,
    '2026-09-30 10:15', 1, 1, 'Постановление', 'П-17', '2026-09-30', 1, 4000.00, 'Повторное совершение однородного административного правонарушения', 6,
    2, 1, 0,
    1, 1, 17, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 18, No. 18, natural person: registered, called to meeting 5, heard, warning
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    18, 18, 10, '21 070113', '2026-09-12', '2026-09-15', 17, 2, 1, 0, 5, '2026-09-30',
    '09.09.2026 в 23:15 в квартире по адресу: г. Краснодар, ул. Рождественская Набережная, 9, кв. 211 проводила ремонтные работы с использованием перфоратора в ночное время.',
    'Чернова', 'Екатерина', 'Александровна', 'Ж', '1996-04-04', 'гор. Новороссийск Краснодарского края', 1, 'Краснодар г., Рождественская Набережная ул., д.9, кв.211', 'Краснодар г., Рождественская Набережная ул., д.9, кв.211', 1, '03 16', '742018', '2016-04-20', 'ГУ МВД России по Краснодарскому краю', 'АО «Кубаньэнерго»', 'Краснодар г., Ставропольская ул., д.2', 'экономист', '+7 918 630-77-45', 0, 52000, 0,
    '2026-09-30 10:30', 1, 1, 'Постановление', 'П-18', '2026-09-30', 0, 'Раскаяние лица, совершившего административное правонарушение', 1,
    1, 1, 18, 1, 1, 1, 1, 1, 1);
-- case 19, No. 19, natural person: registered, called to meeting 6, recusal refused, heard, fine 2000, notice with receipt, paid 2000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    19, 19, 10, 'КВО-0277', '2026-09-21', '2026-09-23', 11, 2, 13, 0, 6, '2026-10-14',
    '17.09.2026 в 12:10 у торгового центра по ул. Зиповской, 22 осуществлял торговлю цветами с лотка без разрешения на размещение.',
    'Киселев', 'Петр', 'Андреевич', 'М', '1969-08-01', 'гор. Майкоп Республики Адыгея', 1, 'Краснодар г., Зиповская ул., д.22, кв.56', 'Краснодар г., Зиповская ул., д.22, кв.56', '8 (861) 237-12-08', 1, '79 14', '562231', '2014-08-21', 'Отделом УФМС России по Республике Адыгея в гор. Майкопе', 'ИП Киселев П.А.', 'Краснодар г., Зиповская ул., д.22', 'индивидуальный предприниматель', '+7 918 209-66-70', 1, 1, '010507441986',
    '2026-10-14 10:00', 1, 1, 'Постановление', 'П-19', '2026-10-14', 1, 2000.00,
    1, 1, 0, 1, '2026-11-02', '2026-11-04',
    1, 1, 19, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 20, No. 20, official: registered, called to meeting 6, heard, fine 3000, notice with receipt, decision sent by letter
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    20, 20, 10, 'ЦВО-0190', '2026-09-22', '2026-09-24', 10, 1, 7, 0, 6, '2026-10-14',
    '18.09.2026 должностное лицо, ответственное за содержание территории, не обеспечило уборку и вывоз смета с тротуаров по ул. Северной на участке от ул. Красной до ул. Мира.',
    'Романенко', 'Светлана', 'Игоревна', 'Ж', '1981-12-12', 'гор. Краснодар', 1, 'Краснодар г., Северная ул., д.512, кв.120', 'Краснодар г., Северная ул., д.512, кв.120', 1, '03 06', '744503', '2006-12-28', 'Западным РОВД гор. Краснодара', 'МКУ «Центр благоустройства»', 'Краснодар г., Красная ул., д.180', 'начальник отдела', '+7 918 722-05-91', 1, 76000, 1,
    '2026-10-14 10:15', 0, 1, 'Постановление', 'П-20', '2026-10-14', '2026-10-26', 1, 3000.00,
    2, 1, 0,
    1, 1, 20, 1, 1, 1, 1, 1, 1, 1);
-- case 21, No. 21, natural person: registered, called to meeting 6, heard, warning
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    21, 21, 10, 'КВО-0281', '2026-09-24', '2026-09-25', 11, 2, 5, 0, 6, '2026-10-14',
    '21.09.2026 допустила содержание домашней птицы на придомовой территории многоквартирного дома по ул. Ленина, 44 ст-цы Старокорсунской.',
    'Гришко', 'Валентина', 'Петровна', 'Ж', '1955-11-30', 'ст-ца Старокорсунская гор. Краснодара', 1, 'Старокорсунская ст-ца, Ленина ул., д.44', 'Старокорсунская ст-ца, Ленина ул., д.44', '8 (861) 228-17-35', 1, '03 02', '905517', '2002-12-12', 'Карасунским РОВД гор. Краснодара', 'пенсионер', 1, 18900, 0,
    '2026-10-14 10:30', 1, 1, 'Постановление', 'П-21', '2026-10-14', 0,
    1, 1, 21, 1, 1, 1, 1, 1, 1);
-- case 22, No. 22, natural person: registered, called to meeting 7, heard, fine 1000, notice with receipt, paid 1000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    22, 22, 10, '21 071544', '2026-10-12', '2026-10-14', 17, 2, 13, 0, 7, '2026-10-28',
    '08.10.2026 в 09:30 у рынка по ул. Восточно-Кругликовской, 64 осуществлял торговлю фруктами с рук в месте, не отведенном для торговли.',
    'Назаров', 'Тимур', 'Рустамович', 'М', '1994-01-16', 'гор. Самарканд Республики Узбекистан', 8, 'Краснодар г., Бородинский проезд, д.6, кв.44', 'Краснодар г., Бородинский проезд, д.6, кв.44', 4, 'FA', '2390517', '2021-09-09', 'МВД Республики Узбекистан', 'ООО «СтройГрад»', 'Краснодар г., Восточно-Кругликовская ул., д.64', 'разнорабочий', '+7 967 440-81-36', 0, 40000, 0,
    '2026-10-28 10:00', 1, 1, 'Постановление', 'П-22', '2026-10-28', 1, 1000.00,
    1, 1, 0, 1, '2026-11-06', '2026-11-09',
    1, 1, 22, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 23, No. 23, natural person: registered, protocol returned
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    PR_RASS, OBOSNOV_VOZVR, NOMER_POST, DATA_POST,
    P_PRN)
  VALUES (
    23, 23, 5, 'ПВО-0131', '2026-10-16', '2026-10-19', 13, 2, 12, 0,
    'В начале октября 2026 года разместил рекламные листовки на остановочных павильонах по ул. Российской.',
    'Михайлов', 'Евгений', 'Сергеевич', 'М', '1986-08-08', 'гор. Краснодар', 1, 'Краснодар г., Российская ул., д.72, кв.140', 'Краснодар г., Российская ул., д.72, кв.140', 1, '03 07', '385612', '2007-09-06', 'Отделом УФМС России по Краснодарскому краю в Прикубанском округе гор. Краснодара', 'ООО «Краснодар-Реклама»', 'Краснодар г., Российская ул., д.72', 'менеджер', '+7 918 450-71-27', 1, 55000, 1, '231116301010',
    0, 'В протоколе не указаны дата и время совершения административного правонарушения, отсутствует подпись лица, составившего протокол; протокол возвращается для устранения недостатков.', 'О-23', '2026-10-22',
    1);
-- case 24, No. 24, natural person: registered, protocol passed on by jurisdiction
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    PR_RASS, NOMER_POST, DATA_POST,
    P_PRN)
  VALUES (
    24, 24, 6, '21 072210', '2026-10-21', '2026-10-23', 17, 2, 3, 0,
    '18.10.2026 в 21:00 у дома № 135 по ул. Тургенева выражался нецензурной бранью в общественном месте, на замечания не реагировал.',
    'Шевцов', 'Кирилл', 'Андреевич', 'М', '1999-07-19', 'гор. Краснодар', 1, 'Краснодар г., Тургенева ул., д.135, кв.12', 'Краснодар г., Тургенева ул., д.135, кв.12', 1, '03 19', '470028', '2019-08-02', 'ГУ МВД России по Краснодарскому краю', 'ООО «Доставка 24»', 'Краснодар г., Северная ул., д.405', 'курьер', '+7 999 633-10-48', 0, 35000, 0,
    2, 'О-24', '2026-10-26',
    1);
-- case 25, No. 25, natural person: registered, terminated before the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN,
    PR_RASS, VID_DOC, NOMER_POST, DATA_POST, ID_SP_ST_KOAP, COMENT_PREKR,
    P_PRN)
  VALUES (
    25, 25, 7, 'ПВО-0137', '2026-10-23', '2026-10-26', 13, 2, 11, 0,
    '11.08.2026 разместила торговый павильон по пер. Лазурному, 4 без договора на размещение нестационарного торгового объекта.',
    'Воронина', 'Дарья', 'Андреевна', 'Ж', '2000-01-09', 'гор. Краснодар', 1, 'Краснодар г., Лазурный пер., д.4', 'Краснодар г., Лазурный пер., д.4', 1, '03 20', '117095', '2020-02-12', 'ГУ МВД России по Краснодарскому краю', 'ИП Воронина Д.А.', 'Краснодар г., Лазурный пер., д.4', 'индивидуальный предприниматель', '+7 918 781-35-64', 0, 0, '231228701377',
    3, 'Постановление', 'П-25', '2026-10-28', 3, 'истечением на момент поступления протокола срока давности привлечения к административной ответственности',
    1);
-- case 26, No. 26, legal entity: registered, called to meeting 8, heard, fine 25000, notice with receipt
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    26, 26, 10, 'ДМК-0233', '2026-10-26', '2026-10-28', 16, 0, 6, 0, 8, '2026-11-11',
    '21.10.2026 юридическое лицо допустило складирование отходов асфальтобетона вне специально отведенных мест у дома № 6 по Бородинскому проезду.',
    'Мартыненко', 'Павел', 'Сергеевич', 'М', 'генеральный директор', '8 (861) 212-90-17', '2311019985', '1142300022336',
    'ООО «Автодор-Юг»', 'Краснодар г., Бородинский проезд, д.6', '231101001', '40702810500000003344', 'Филиал «Южный» ПАО Банк «ФК Открытие»', '040349700', '30101810400000000700', '03401000000', '41234566', '61100',
    '2026-11-11 10:00', 1, 1, 'Постановление', 'П-26', '2026-11-11', 1, 25000.00,
    2, 1, 0,
    1, 1, 23, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 27, No. 27, natural person: registered, called to meeting 8, motion to postpone granted (meeting 10)
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_HODAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, P_PRN, P_PRN_IZV)
  VALUES (
    27, 27, 4, 'ПВО-0142', '2026-10-28', '2026-10-30', 13, 2, 12, 0, 10, '2026-12-16',
    '23.10.2026 разместила рекламные объявления салона цветов на деревьях и опорах освещения по ул. Восточно-Кругликовской.',
    'Литвиненко', 'Алина', 'Руслановна', 'Ж', '1997-03-17', 'гор. Краснодар', 1, 'Краснодар г., Восточно-Кругликовская ул., д.22, кв.58', 'Краснодар г., Восточно-Кругликовская ул., д.22, кв.58', 1, '03 17', '220584', '2017-04-04', 'ГУ МВД России по Краснодарскому краю', 'ООО «Салон цветов «Флора»', 'Краснодар г., Восточно-Кругликовская ул., д.22', 'флорист', '+7 918 993-40-71', 0, 36000, 0,
    '2026-12-16 10:00', 1,
    1, 1, 24, 1, 1);
-- case 28, No. 28, natural person: registered, called to meeting 9, hearing postponed to meeting 10, compelled appearance
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, TEL, SEM, IGDV,
    DATA_RASS_PROT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, P_PRN, P_PRN_IZV)
  VALUES (
    28, 28, 8, 'КВО-0302', '2026-11-09', '2026-11-11', 12, 2, 7, 0, 10, '2026-12-16',
    '05.11.2026 допустил сжигание мусора и листвы на придомовой территории по ул. Ставропольской, 64.',
    'Гончаренко', 'Степан', 'Ильич', 'М', '1980-04-22', 'гор. Краснодар', 1, 'Краснодар г., Ставропольская ул., д.64, кв.29', 'Краснодар г., Ставропольская ул., д.64, кв.29', 1, '03 05', '231140', '2005-05-17', 'Карасунским РОВД гор. Краснодара', 'не работает', '+7 918 020-44-11', 2, 0,
    '2026-12-16 10:15',
    1, 1, 25, 1, 1);
-- case 29, No. 29, natural person: registered, called to meeting 9, heard, fine 1500, notice with receipt
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, SUMM_SHTRAF, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    29, 29, 10, 'ПВО-0150', '2026-11-13', '2026-11-16', 14, 2, 10, 0, 9, '2026-12-02',
    '10.11.2026 при проведении земляных работ повредил корневую систему двух деревьев у дома № 3 по ул. Школьной пос. Знаменского.',
    'Осипов', 'Денис', 'Валерьевич', 'М', '1993-05-05', 'гор. Краснодар', 1, 'Знаменский пос., Школьная ул., д.3', 'Знаменский пос., Школьная ул., д.3', 1, '03 13', '665892', '2013-06-04', 'Отделом УФМС России по Краснодарскому краю в Карасунском округе гор. Краснодара', 'ООО «Агрокомплекс Кубань»', 'Знаменский пос., Школьная ул., д.1', 'механик', '+7 918 355-48-02', 1, 45000, 1,
    '2026-12-02 10:15', 1, 1, 'Постановление', 'П-29', '2026-12-02', 1, 1500.00, 'Добровольное прекращение противоправного поведения', 2,
    2, 1, 0,
    1, 1, 26, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 30, No. 30, official: registered, called to meeting 9, heard, warning
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    30, 30, 10, 'ЗВО-0471', '2026-11-16', '2026-11-18', 7, 1, 7, 0, 9, '2026-12-02',
    '12.11.2026 должностное лицо управляющей компании не обеспечило очистку фасада жилого дома по ул. Кубанская Набережная, 31 от надписей и графических изображений.',
    'Соколенко', 'Вячеслав', 'Игоревич', 'М', '1978-02-14', 'гор. Краснодар', 1, 'Краснодар г., Кубанская Набережная ул., д.31, кв.77', 'Краснодар г., Кубанская Набережная ул., д.31, кв.77', 1, '03 22', '640071', '2022-03-01', 'ГУ МВД России по Краснодарскому краю', 'ООО «УК «Комфорт»', 'Краснодар г., Кубанская Набережная ул., д.31', 'директор', '+7 918 664-02-18', 1, 98000, 2, '230811783011',
    '2026-12-02 10:30', 1, 1, 'Постановление', 'П-30', '2026-12-02', 0, 'Добровольное устранение причиненного вреда', 3,
    1, 1, 27, 1, 1, 1, 1, 1, 1);
-- case 31, No. 31, official: registered, further materials requested
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV)
  VALUES (
    31, 31, 3, 'ЦВО-0212', '2026-11-23', '2026-11-24', 9, 1, 14, 0,
    '19.11.2026 должностное лицо допустило работу кофейни с громким музыкальным сопровождением после 23:00.',
    'Егорова', 'Марина', 'Олеговна', 'Ж', '1975-10-10', 'гор. Краснодар', 1, 'Краснодар г., Красная ул., д.176, кв.8', 'Краснодар г., Красная ул., д.176, кв.8', '8 (861) 268-53-14', 1, '03 20', '510673', '2020-10-29', 'ГУ МВД России по Краснодарскому краю', 'ООО «Кофейня на Красной»', 'Краснодар г., Красная ул., д.176', 'управляющая', '+7 918 586-27-40', 2, 60000, 1);
-- case 32, No. 32, natural person: registered, called to meeting 10
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN,
    DATA_RASS_PROT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV)
  VALUES (
    32, 32, 2, '21 074408', '2026-11-25', '2026-11-27', 17, 2, 13, 0, 10, '2026-12-16',
    '23.11.2026 в 10:45 у дома № 19 по ул. Центральной пос. Лорис осуществлял торговлю новогодними елями с автомобиля в месте, не отведенном для торговли.',
    'Халилов', 'Руслан', 'Эльдарович', 'М', '1989-06-06', 'гор. Баку Азербайджанской Республики', 3, 'Лорис пос., Центральная ул., д.19', 'Лорис пос., Центральная ул., д.19', 5, '82', '0341267', '2022-11-18', 'ГУ МВД России по Краснодарскому краю', 'ИП Халилов Р.Э.', 'Лорис пос., Центральная ул., д.19', 'индивидуальный предприниматель', '+7 965 301-70-14', 1, 2, '231131555250',
    '2026-12-16 10:30',
    1, 1, 28);
-- case 33, No. 33, natural person: registered, called to meeting 10
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV)
  VALUES (
    33, 33, 2, 'ЗВО-0480', '2026-11-26', '2026-11-27', 7, 2, 7, 0, 10, '2026-12-16',
    '24.11.2026 допустил размещение строительных материалов на тротуаре у дома № 56 по ул. Московской без ограждения места производства работ.',
    'Плотников', 'Глеб', 'Аркадьевич', 'М', '1970-09-27', 'гор. Краснодар', 1, 'Краснодар г., Московская ул., д.56, кв.3', 'Краснодар г., Московская ул., д.56, кв.3', '8 (861) 255-67-01', 1, '03 15', '876544', '2015-10-08', 'Отделом УФМС России по Краснодарскому краю в Западном округе гор. Краснодара', 'ООО «Ремстройсервис»', 'Краснодар г., Московская ул., д.56', 'главный инженер', '+7 918 480-23-55', 1, 83000, 1,
    '2026-12-16 10:45',
    1, 0, 29);
-- case 34, No. 34, legal entity: registered, called to meeting 10
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV)
  VALUES (
    34, 34, 2, 'ЦВО-0219', '2026-11-26', '2026-11-30', 10, 0, 6, 0, 10, '2026-12-16',
    '19.11.2026 юридическое лицо допустило переполнение контейнеров и размещение отходов производства вне контейнерной площадки у здания по ул. Зиповской, 5.',
    'Никитенко', 'Людмила', 'Павловна', 'Ж', 'генеральный директор', '8 (861) 233-08-09', '2310001230', '1022306543214',
    'АО «Краснодарский хлебозавод № 3»', 'Краснодар г., Зиповская ул., д.5', '231001001', '40702810530000000321', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '00334455', '18110',
    '2026-12-16 11:00',
    1, 1, 30);
-- case 35, No. 35, official: registered, called to meeting 10
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN,
    DATA_RASS_PROT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV)
  VALUES (
    35, 35, 2, 'ПВО-0155', '2026-11-27', '2026-12-01', 13, 1, 11, 0, 10, '2026-12-16',
    '25.11.2026 должностное лицо допустило расширение площади нестационарного торгового объекта по ул. Мира, 41 сверх предусмотренной договором.',
    'Юрченко', 'Олеся', 'Викторовна', 'Ж', '1984-12-01', 'гор. Краснодар', 1, 'Краснодар г., Мира ул., д.41, кв.18', 'Краснодар г., Мира ул., д.41, кв.18', 1, '03 04', '603125', '2004-12-21', 'Западным РОВД гор. Краснодара', 'ИП Юрченко О.В.', 'Краснодар г., Мира ул., д.41', 'индивидуальный предприниматель', '+7 918 306-14-90', 1, 2, '230907118545',
    '2026-12-16 11:15',
    1, 0, 31);
-- case 36, No. 36, natural person: registered
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV)
  VALUES (
    36, 36, 1, '21 075032', '2026-11-30', '2026-12-03', 17, 2, 4, 0,
    '28.11.2026 в 15:20 на ул. Красной у дома № 2 проводила уличное выступление с использованием звукоусиливающей аппаратуры вне мест, определенных для уличных выступлений.',
    'Егорова', 'Марина', 'Олеговна', 'Ж', '1975-10-10', 'гор. Краснодар', 1, 'Краснодар г., Красная ул., д.176, кв.8', 'Краснодар г., Красная ул., д.176, кв.8', '8 (861) 268-53-14', 1, '03 20', '510673', '2020-10-29', 'ГУ МВД России по Краснодарскому краю', 'ООО «Кофейня на Красной»', 'Краснодар г., Красная ул., д.176', 'управляющая', '+7 918 586-27-40', 2, 60000, 1);
-- case 37, No. 37, legal entity: registered
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH)
  VALUES (
    37, 37, 1, 'ДМК-0251', '2026-12-02', '2026-12-04', 15, 0, 7, 0,
    '27.11.2026 управляющая компания не обеспечила уборку опавшей листвы и мусора с придомовой территории многоквартирного дома по ул. Кубанская Набережная, 31.',
    'Соколенко', 'Вячеслав', 'Игоревич', 'М', 'директор', '8 (861) 279-55-31', '2308117830', '1172314567897',
    'ООО «Управляющая компания «Комфорт»', 'Краснодар г., Кубанская Набережная ул., д.31', '230801001', '40702810703000009876', 'Краснодарский региональный филиал АО «Россельхозбанк»', '040349536', '30101810700000000536', '03401000000', '31234562', '90200');
-- case 38, No. 38, natural person: registered
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN)
  VALUES (
    38, 38, 1, 'КВО-0319', '2026-12-03', '2026-12-07', 12, 2, 13, 0,
    '01.12.2026 в 08:50 у дома № 251 по ул. Российской осуществляла торговлю молочной продукцией с рук в месте, не отведенном для торговли.',
    'Зайцева', 'Людмила', 'Ивановна', 'Ж', '1964-07-07', 'гор. Тихорецк Краснодарского края', 1, 'Краснодар г., Российская ул., д.251, кв.15', 'Краснодар г., Российская ул., д.251, кв.15', '8 (861) 258-00-42', 1, '03 09', '874410', '2009-08-26', 'Отделом УФМС России по Краснодарскому краю в Прикубанском округе гор. Краснодара', 'ИП Зайцева Л.И.', 'Краснодар г., Российская ул., д.251', 'индивидуальный предприниматель', '+7 918 930-56-12', 2, 0, '231102398806');
-- case 39, natural person: entered, not registered
INSERT INTO REG_POST (
    ID, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN)
  VALUES (
    39, 0, 'КВО-0323', '2026-12-04', '2026-12-08', 11, 2, 9, 0,
    '02.12.2026 в 19:05 разместила легковой автомобиль на газоне у дома № 122 по ул. Красной.',
    'Морозова', 'Анна', 'Викторовна', 'Ж', '1991-09-03', 'ст-ца Динская Динского р-на Краснодарского края', 1, 'Краснодар г., Красная ул., д.122, кв.45', 'Краснодар г., Красная ул., д.122, кв.45', 1, '03 16', '227845', '2016-10-11', 'ГУ МВД России по Краснодарскому краю', 'ИП Морозова А.В.', 'Краснодар г., Красная ул., д.122', 'индивидуальный предприниматель', '+7 928 411-08-52', 0, 1, '230955107102');
-- case 40, legal entity: entered, not registered
INSERT INTO REG_POST (
    ID, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN,
    NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH)
  VALUES (
    40, 0, 'ДМК-0260', '2026-12-04', '2026-12-08', 16, 0, 15, 0,
    'Юридическое лицо не исполнило в установленный срок (до 19.11.2026) предписание администрации об устранении нарушений при производстве земляных работ по ул. Восточно-Кругликовской, 64.',
    'Саркисян', 'Армен', 'Гагикович', 'М', 'директор', '8 (861) 244-10-20', '2311076542', '1152309876542',
    'ООО «СтройГрад»', 'Краснодар г., Восточно-Кругликовская ул., д.64', '231101001', '40702810700000045678', 'Филиал «Южный» ПАО Банк «ФК Открытие»', '040349700', '30101810400000000700', '03401000000', '81234567', '61100');
-- case 41, natural person: entered, not registered
INSERT INTO REG_POST (
    ID, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN)
  VALUES (
    41, 0, 'ЗВО-0488', '2026-12-07', '2026-12-09', 7, 2, 8, 0,
    '03.12.2026 в 11:10 повторно в течение года допустил складирование строительного мусора у дома № 324 по ул. Северной.',
    'Ковалев', 'Сергей', 'Анатольевич', 'М', '1979-04-12', 'гор. Краснодар', 1, 'Краснодар г., Северная ул., д.324, кв.18', 'Краснодар г., Северная ул., д.324, кв.18', '8 (861) 255-14-03', 1, '03 09', '481527', '2009-05-20', 'Отделом УФМС России по Краснодарскому краю в Западном округе гор. Краснодара', 'ООО «Кубаньстройресурс»', 'Краснодар г., Уральская ул., д.75', 'прораб', '+7 918 345-12-67', 1, 62000, 2, '231011453538');

-- case 42, No. 39, official: called to meeting 1, recusal refused, motion to postpone granted (meeting 2), heard, fine 10000, notice with receipt, clerical error corrected, not paid, sent to bailiffs
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_HODAT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, SUMM_SHTRAF,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, PR_DOC_SSP, PR_PRINT_DOC_SSP, ID_SP_SSP, P_PRN, P_PRN_IZV)
  VALUES (
    42, 39, 14, 'ЦВО-0166', '2026-07-10', '2026-07-13', 9, 1, 7, 0, 2, '2026-08-19',
    '08.07.2026 должностное лицо управляющей организации, ответственное за содержание общего имущества, не обеспечило очистку придомовой территории многоквартирного дома по ул. Коммунаров, 86 от бытового мусора и порубочных остатков.',
    'Марченко', 'Олег', 'Викторович', 'М', '1974-05-09', 'гор. Тимашевск Краснодарского края', 1, 'Краснодар г., Гимназическая ул., д.51, кв.14', 'Краснодар г., Гимназическая ул., д.51, кв.14', '8 (861) 262-35-18', 1, '03 19', '204785', '2019-05-22', 'ГУ МВД России по Краснодарскому краю', 'ООО «ЖилСервис-Центр»', 'Краснодар г., Коммунаров ул., д.86', 'главный инженер', '+7 918 417-52-09', 1, 78000, 2, '230812654347',
    '2026-08-19 11:00', 1, 1, 1, 'Постановление', 'П-42', '2026-08-19', '2026-08-19', 1, 10000.00,
    2, 1, 0,
    1, 1, 32, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1);
-- case 43, No. 40, official: called to meeting 5, postponed twice (meetings 6 and 7), compelled appearance, heard, terminated at the hearing for want of an offence
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    43, 40, 11, '21 066512', '2026-09-07', '2026-09-09', 17, 1, 14, 0, 7, '2026-10-28',
    '05.09.2026 в 01:40 должностное лицо, ответственное за работу бара по ул. Красноармейской, 64, допустило работу заведения общественного питания в ночное время в помещении, расположенном в многоквартирном доме.',
    'Аветисян', 'Карина', 'Робертовна', 'Ж', '1992-02-18', 'гор. Краснодар', 1, 'Краснодар г., Рашпилевская ул., д.157, кв.31', 'Краснодар г., Рашпилевская ул., д.157, кв.31', 1, '03 12', '740216', '2012-03-05', 'Отделом УФМС России по Краснодарскому краю в Центральном округе гор. Краснодара', 'ООО «Сити Бар»', 'Краснодар г., Красноармейская ул., д.64', 'управляющая баром', '+7 918 251-77-30', 0, 55000, 0,
    '2026-10-28 11:30', 1, 1, 'Постановление', 'П-43', '2026-10-28', '2026-10-28', 2, 6, 'отсутствием в действиях должностного лица состава административного правонарушения: помещение бара расположено в отдельно стоящем нежилом здании, ограничения времени работы на него не распространяются',
    1, 1, 33, 1, 1, 1, 1, 1, 1);
-- case 44, No. 41, official: registered, protocol returned
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    PR_RASS, OBOSNOV_VOZVR, NOMER_POST, DATA_POST,
    P_PRN)
  VALUES (
    44, 41, 5, 'ПВО-0139', '2026-10-19', '2026-10-21', 13, 1, 11, 0,
    '15.10.2026 должностное лицо допустило эксплуатацию нестационарного торгового объекта у дома № 72 по ул. Российской с нарушением схемы размещения (объект смещен на тротуар).',
    'Головатый', 'Игорь', 'Степанович', 'М', '1969-11-03', 'ст-ца Пашковская Краснодарского края', 1, 'Краснодар г., Сормовская ул., д.12, кв.77', 'Краснодар г., Сормовская ул., д.12, кв.77', 1, '03 14', '118305', '2014-11-20', 'Отделом УФМС России по Краснодарскому краю в Карасунском округе гор. Краснодара', 'ООО «Кубанские продукты»', 'Краснодар г., Российская ул., д.72', 'управляющий торговым павильоном', '+7 918 660-31-27', 1, 50000, 1,
    0, 'В протоколе не указаны сведения о должностном положении лица, документы, подтверждающие его полномочия (приказ о назначении на должность), к протоколу не приложены; протокол возвращается для устранения недостатков.', 'О-44', '2026-10-26',
    1);
-- case 45, No. 42, official: registered, protocol passed on by jurisdiction
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    PR_RASS, NOMER_POST, DATA_POST,
    P_PRN)
  VALUES (
    45, 42, 6, 'ДМК-0229', '2026-10-20', '2026-10-22', 16, 1, 6, 0,
    '16.10.2026 должностное лицо, ответственное за вывоз отходов, не обеспечило своевременный вывоз твердых коммунальных отходов с контейнерной площадки по ул. Зиповской, 22, допустив переполнение контейнеров.',
    'Тарасова', 'Ирина', 'Геннадьевна', 'Ж', '1979-07-23', 'гор. Краснодар', 1, 'Краснодар г., Зиповская ул., д.22, кв.19', 'Краснодар г., Зиповская ул., д.22, кв.19', 1, '03 24', '512744', '2024-08-01', 'ГУ МВД России по Краснодарскому краю', 'ООО «Чистый город»', 'Краснодар г., Зиповская ул., д.5', 'начальник участка по обращению с отходами', '+7 918 145-09-62', 1, 67000, 1, '231005871262',
    2, 'О-45', '2026-10-27',
    1);
-- case 46, No. 43, official: registered, terminated before the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    PR_RASS, VID_DOC, NOMER_POST, DATA_POST, ID_SP_ST_KOAP, COMENT_PREKR,
    P_PRN)
  VALUES (
    46, 43, 7, 'КВО-0291', '2026-10-08', '2026-10-12', 11, 1, 7, 0,
    '05.10.2026 должностное лицо, ответственное за содержание территории, не обеспечило уборку опавшей листвы и мусора в сквере у дома № 2 по ул. Ставропольской.',
    'Шевчук', 'Андрей', 'Павлович', 'М', '1985-01-30', 'гор. Краснодар', 1, 'Краснодар г., Московская ул., д.69, кв.52', 'Краснодар г., Московская ул., д.69, кв.52', 1, '03 05', '271940', '2005-02-14', 'Карасунским РОВД гор. Краснодара', 'МКУ «Центр благоустройства»', 'Краснодар г., Красная ул., д.180', 'начальник отдела содержания территорий', '+7 918 372-48-15', 1, 72000, 2,
    3, 'Постановление', 'П-46', '2026-10-16', 2, 'отсутствием состава административного правонарушения: на дату выявления нарушения (05.10.2026) лицо не занимало должность, к обязанностям которой отнесено содержание территории (назначено на должность приказом от 07.10.2026)',
    1);
-- case 47, No. 44, official: called to meeting 5, heard, passed on by jurisdiction at the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    47, 44, 13, 'ДМК-0214', '2026-09-08', '2026-09-10', 15, 1, 15, 0, 5, '2026-09-30',
    'Должностное лицо в установленный срок (до 01.09.2026) не исполнило предписание администрации о восстановлении благоустройства после производства земляных работ по ул. Восточно-Кругликовской, 64.',
    'Зинченко', 'Валерий', 'Петрович', 'М', '1966-06-12', 'гор. Краснодар', 1, 'Краснодар г., Северная ул., д.405, кв.21', 'Краснодар г., Северная ул., д.405, кв.21', 1, '03 11', '604583', '2011-07-05', 'Отделом УФМС России по Краснодарскому краю в Западном округе гор. Краснодара', 'ООО «Кубаньдорстрой»', 'Краснодар г., Восточно-Кругликовская ул., д.64', 'производитель работ', '+7 918 233-70-41', 1, 88000, 0, '231108234530',
    '2026-09-30 11:45', 1, 1, 'Определение', 'О-47/2', '2026-09-30', 3,
    1, 1, 34, 1, 1, 1, 1, 1, 1);
-- case 48, No. 45, official: called to meeting 3, heard, fine 8000, notice with receipt, decision cancelled on review, case terminated
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    48, 45, 16, 'ЦВО-0178', '2026-08-17', '2026-08-19', 10, 1, 7, 0, 3, '2026-09-02',
    '13.08.2026 должностное лицо не обеспечило уборку мусора и покос травы на территории, прилегающей к зданию по ул. Красной, 2.',
    'Кириченко', 'Наталья', 'Владимировна', 'Ж', '1977-09-14', 'гор. Краснодар', 1, 'Краснодар г., Красная ул., д.2, кв.15', 'Краснодар г., Красная ул., д.2, кв.15', 1, '03 22', '415067', '2022-10-03', 'ГУ МВД России по Краснодарскому краю', 'ООО «Парк-Сервис»', 'Краснодар г., Красная ул., д.2', 'директор', '+7 918 556-21-43', 1, 95000, 1, '230904512293',
    '2026-09-02 11:15', 1, 1, 'Постановление', 'П-48', '2026-09-02', '2026-09-02', 2, 10, 'недоказанностью обстоятельств, на основании которых было вынесено постановление: прилегающая территория не закреплена за организацией для содержания',
    2, 1, 0,
    1, 1, 35, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 49, No. 46, official: called to meeting 2, heard in absence, fine 5000, decision cancelled on review, called again to meeting 7, heard anew, warning
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    49, 46, 10, 'ПВО-0108', '2026-07-27', '2026-07-29', 14, 1, 12, 0, 7, '2026-10-28',
    '22.07.2026 должностное лицо организовало размещение рекламных плакатов на ограждении сквера у дома № 490 по ул. Северной вне отведенных для этого мест.',
    'Демьяненко', 'Сергей', 'Игоревич', 'М', '1988-03-27', 'гор. Краснодар', 1, 'Краснодар г., Восточно-Кругликовская ул., д.64, кв.210', 'Краснодар г., Восточно-Кругликовская ул., д.64, кв.210', 1, '03 08', '332650', '2008-04-11', 'Отделом УФМС России по Краснодарскому краю в Прикубанском округе гор. Краснодара', 'ООО «Реклама-Медиа»', 'Краснодар г., Северная ул., д.490', 'менеджер по размещению рекламы', '+7 918 003-58-77', 0, 61000, 0, '231123457883',
    '2026-10-28 12:00', 1, 1, 'Постановление', 'П-49/2', '2026-10-28', '2026-10-28', 0, 'Правонарушение совершено впервые, лицо признало вину, плакаты демонтированы до рассмотрения дела', 2,
    1, 1, 37, 1, 1, 1, 1, 1, 1);
-- case 50, No. 47, official: called to meeting 3, heard, fine 10000, notice with receipt, decision cancelled on review, case passed on by jurisdiction
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    50, 47, 18, '21 064480', '2026-08-14', '2026-08-17', 17, 1, 1, 0, 3, '2026-09-02',
    '09.08.2026 в 02:10 должностное лицо допустило использование звуковоспроизводящей аппаратуры на повышенной громкости в караоке-клубе по ул. Тургенева, 106, нарушив тишину и покой граждан в ночное время.',
    'Крылов', 'Антон', 'Евгеньевич', 'М', '1990-12-05', 'гор. Краснодар', 1, 'Краснодар г., Тургенева ул., д.106, кв.48', 'Краснодар г., Тургенева ул., д.106, кв.48', 1, '03 11', '845512', '2011-01-12', 'Отделом УФМС России по Краснодарскому краю в Прикубанском округе гор. Краснодара', 'ООО «Голос»', 'Краснодар г., Тургенева ул., д.106', 'директор', '+7 918 771-40-26', 0, 70000, 0, '230807711568',
    '2026-09-02 11:30', 1, 1, 'Постановление', 'П-50', '2026-09-02', '2026-09-02', 3, 16,
    1, 1, 0,
    1, 1, 38, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 51, No. 48, official: called to meeting 4, heard in absence, fine 5000, notice with receipt, decision sent by letter, execution terminated
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    51, 48, 22, 'ЦВО-0183', '2026-08-27', '2026-08-31', 9, 1, 16, 0, 4, '2026-09-16',
    '25.08.2026 должностное лицо допустило размещение сезонного (летнего) кафе у здания по ул. Красной, 122 с превышением площади, предусмотренной схемой размещения, загородив проход по тротуару.',
    'Ващенко', 'Елена', 'Анатольевна', 'Ж', '1983-04-16', 'гор. Краснодар', 1, 'Краснодар г., Гагарина ул., д.148, кв.31', 'Краснодар г., Гагарина ул., д.148, кв.31', 1, '03 03', '660178', '2003-05-06', 'Отделом внутренних дел Западного округа гор. Краснодара', 'ООО «Летний сад»', 'Краснодар г., Красная ул., д.122', 'администратор кафе', '+7 918 390-62-17', 1, 48000, 1,
    '2026-09-16 11:45', 0, 1, 'Постановление', 'П-51', '2026-09-16', '2026-09-28', 2, 15, 'в связи с признанием утратившей силу ст. 3.11 Закона Краснодарского края «Об административных правонарушениях», устанавливавшей административную ответственность за содеянное; административный штраф не уплачен',
    2, 1, 0,
    1, 1, 39, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 52, No. 49, legal entity: further materials requested, called to meeting 4, recusal granted, motion to postpone granted (meeting 5), heard, warning, decision sent by letter, clerical error corrected
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_HODAT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    52, 49, 10, 'ДМК-0201', '2026-07-31', '2026-08-03', 15, 0, 10, 0, 5, '2026-09-30',
    '28.07.2026 при производстве строительных работ на земельном участке по ул. Уральской, 12 юридическое лицо допустило повреждение (обдир коры и слом ветвей) пяти деревьев породы липа без разрешительных документов.',
    'Тимошенко', 'Виталий', 'Андреевич', 'М', 1, '03 12', '550917', '2012-09-14', 'Отделом УФМС России по Краснодарскому краю в Карасунском округе гор. Краснодара', 'генеральный директор', '8 (861) 215-40-88', '2312187654', '1112312004562', '22312187654231201001', 'ООО «ЮгСтройИнвест»', 'Краснодар г., Уральская ул., д.12', '231201001', '40702810430000045871', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '92345671', '61100',
    '2026-09-30 12:00', 1, 1, 1, 'Постановление', 'П-52', '2026-09-30', '2026-10-06', 0, 'Правонарушение совершено юридическим лицом впервые, юридическое лицо является субъектом малого предпринимательства, причиненный вред добровольно возмещен (произведена компенсационная посадка деревьев)', 3,
    1, 1, 40, 1, 1, 1, 1, 1, 1);
-- case 53, No. 50, legal entity: called to meeting 6, postponed (meeting 7), compelled appearance of the director, heard, terminated as trivial
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    53, 50, 11, 'КВО-0268', '2026-09-08', '2026-09-10', 12, 0, 12, 0, 7, '2026-10-28',
    '03.09.2026 юридическое лицо разместило рекламные объявления об изготовлении пластиковых окон на опорах освещения и остановочном павильоне у дома № 107 по ул. Ставропольской.',
    'Кузьменко', 'Андрей', 'Сергеевич', 'М', 'директор', '8 (861) 231-66-05', '2312203419', '1132312005187', '22312203419231201001', 'ООО «Мастер Окон»', 'Краснодар г., Ставропольская ул., д.107', '231201001', '40702810930000011842', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '13456782', '71100',
    '2026-10-28 12:15', 1, 1, 'Постановление', 'П-53', '2026-10-28', '2026-10-28', 2, 7, 'малозначительностью административного правонарушения: объявления в количестве трех штук удалены юридическим лицом до составления протокола, вредных последствий не наступило; объявить устное замечание',
    1, 1, 41, 1, 1, 1, 1, 1, 1);
-- case 54, No. 51, legal entity: registered, protocol returned
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    PR_RASS, OBOSNOV_VOZVR, NOMER_POST, DATA_POST,
    P_PRN)
  VALUES (
    54, 51, 5, 'ДМК-0242', '2026-11-09', '2026-11-11', 16, 0, 6, 0,
    '06.11.2026 юридическое лицо допустило складирование отходов упаковки (картона и полиэтилена) вне контейнерной площадки на территории, прилегающей к складу по ул. Северной, 405.',
    'Бабенко', 'Роман', 'Олегович', 'М', 'генеральный директор', '8 (861) 245-12-90', '2309148260', '1152309004418', '22309148260230901001', 'ООО «Кубань-Логистик»', 'Краснодар г., Северная ул., д.405', '230901001', '40702810226000004471', 'Краснодарский региональный филиал АО «Россельхозбанк»', '040349536', '30101810700000000536', '03401000000', '09876543', '51100',
    0, 'Протокол составлен в отсутствие законного представителя юридического лица, сведения о его надлежащем извещении о времени и месте составления протокола отсутствуют; протокол возвращается для устранения недостатков.', 'О-54', '2026-11-16',
    1);
-- case 55, No. 52, legal entity: registered, protocol passed on by jurisdiction
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    PR_RASS, NOMER_POST, DATA_POST,
    P_PRN)
  VALUES (
    55, 52, 6, 'ЦВО-0205', '2026-10-30', '2026-11-02', 10, 0, 6, 0,
    '28.10.2026 юридическое лицо допустило размещение отработанных ртутьсодержащих ламп в контейнерах для твердых коммунальных отходов на площадке у дома № 56 по ул. Московской.',
    'Гордиенко', 'Светлана', 'Юрьевна', 'Ж', 'директор', '8 (861) 268-41-37', '2308246716', '1172375012347', '22308246716230801001', 'ООО «Светосервис»', 'Краснодар г., Московская ул., д.56', '230801001', '40702810000000012987', 'Филиал «Южный» ПАО Банк «ФК Открытие»', '040349700', '30101810400000000700', '03401000000', '20564318', '69000',
    2, 'О-55', '2026-11-06',
    1);
-- case 56, No. 53, legal entity: registered, terminated before the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    PR_RASS, VID_DOC, NOMER_POST, DATA_POST, ID_SP_ST_KOAP, COMENT_PREKR,
    P_PRN)
  VALUES (
    56, 53, 7, 'ПВО-0147', '2026-11-05', '2026-11-06', 14, 0, 11, 0,
    '02.11.2026 юридическое лицо разместило нестационарный торговый объект (киоск по продаже овощей и фруктов) у дома № 251 по ул. Российской без договора на размещение.',
    'Жукова', 'Ольга', 'Петровна', 'Ж', 'генеральный директор', '8 (861) 252-77-19', '2311265490', '1182375045610', '22311265490231101001', 'ООО «Фреш Маркет»', 'Краснодар г., Российская ул., д.251', '231101001', '40702810130000021564', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '31567824', '71100',
    3, 'Постановление', 'П-56', '2026-11-12', 1, 'отсутствием события административного правонарушения: нестационарный торговый объект размещен в соответствии со схемой размещения на основании договора от 15.03.2026 № 214-НТО, действующего до 31.12.2027',
    1);
-- case 57, No. 54, legal entity: called to meeting 4, heard, fine 20000, decision sent by letter, amended on review (fine replaced by a warning)
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, COMENT_NARUSH,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    57, 54, 15, 'ЗВО-0421', '2026-08-27', '2026-08-28', 7, 0, 7, 0, 4, '2026-09-16',
    '24.08.2026 юридическое лицо (управляющая организация) не обеспечило очистку контейнерной площадки и прилегающей территории многоквартирного дома по ул. Рождественская Набережная, 9 от крупногабаритного мусора.',
    'Литовченко', 'Денис', 'Александрович', 'М', 'директор', '8 (861) 274-19-33', '2308199872', '1132308007710', '22308199872230801001', 'ООО «Уют-Дом»', 'Краснодар г., Рождественская Набережная ул., д.9', '230801001', '40702810630000034190', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '18273645', '90200',
    '2026-09-16 12:15', 1, 1, 'Постановление', 'П-57', '2026-09-16', '2026-09-21', 0, 'Юридическое лицо является субъектом малого предпринимательства, административное правонарушение совершено впервые, угрозы причинения вреда не возникло (ст. 4.1.1 КоАП РФ)',
    2, 1, 0,
    1, 1, 42, 1, 1, 1, 1, 1, 1);
-- case 58, No. 55, legal entity: called to meeting 3, heard, fine 15000, notice with receipt, decision cancelled on review, case terminated
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    58, 55, 16, 'КВО-0249', '2026-08-14', '2026-08-17', 11, 0, 9, 0, 3, '2026-09-02',
    '12.08.2026 юридическое лицо допустило размещение принадлежащих ему грузовых автомобилей на газоне у дома № 79 по ул. Уральской.',
    'Сергиенко', 'Павел', 'Викторович', 'М', 'генеральный директор', '8 (861) 239-08-51', '2312240989', '1162375098764', '22312240989231201001', 'ООО «ТрансЛогистик Юг»', 'Краснодар г., Уральская ул., д.79', '231201001', '40702810600000008812', 'Филиал «Южный» ПАО Банк «ФК Открытие»', '040349700', '30101810400000000700', '03401000000', '40987123', '51100',
    '2026-09-02 11:45', 1, 1, 'Постановление', 'П-58', '2026-09-02', '2026-09-02', 2, 9, 'отсутствием состава административного правонарушения в действиях юридического лица: транспортные средства переданы во владение и пользование другому лицу по договору аренды',
    2, 1, 0,
    1, 1, 43, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 59, No. 56, legal entity: called to meeting 2, heard in absence, fine 40000, decision cancelled on review, called again to meeting 8, heard anew, fine 30000, notice with receipt, paid 30000
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, SUMM_SHTRAF, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK, PR_OPLAT, DATA_PLAT, DATA_VVOD_PLAT,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    59, 56, 10, 'ПВО-0101', '2026-07-23', '2026-07-27', 14, 0, 6, 0, 8, '2026-11-11',
    '20.07.2026 юридическое лицо не заключило договор на оказание услуг по обращению с твердыми коммунальными отходами, отходы магазина складируются в контейнеры жилого дома по ул. Российской, 72.',
    'Мищенко', 'Константин', 'Игоревич', 'М', 'директор', '8 (861) 225-63-70', '2311298432', '1192375017735', '22311298432231101001', 'ООО «Агроторг-Юг»', 'Краснодар г., Российская ул., д.72', '231101001', '40702810530000078214', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '42156789', '71100',
    '2026-11-11 11:30', 1, 1, 'Постановление', 'П-59/2', '2026-11-11', '2026-11-11', 1, 30000.00, 'Юридическое лицо после выявления правонарушения заключило договор с региональным оператором по обращению с твердыми коммунальными отходами', 2,
    2, 1, 0, 1, '2026-11-20', '2026-11-23',
    1, 1, 45, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 60, No. 57, legal entity: called to meeting 3, heard, fine 50000, notice with receipt, decision cancelled on review, case passed on by jurisdiction
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    60, 57, 18, 'ЗВО-0409', '2026-08-10', '2026-08-12', 7, 0, 15, 0, 3, '2026-09-02',
    'Юридическое лицо в установленный срок (до 01.08.2026) не исполнило предписание администрации Западного внутригородского округа о демонтаже временного ограждения строительной площадки у дома № 10 по ул. Красной.',
    'Онищенко', 'Виктор', 'Николаевич', 'М', 'генеральный директор', '8 (861) 201-47-56', '2311301854', '1202300041239', '22311301854231101001', 'ООО «СтройМонтаж-Кубань»', 'Краснодар г., Ростовское шоссе, д.14/2', '231101001', '40702810430000065123', 'Краснодарское отделение № 8619 ПАО Сбербанк', '040349602', '30101810100000000602', '03401000000', '44123987', '61100',
    '2026-09-02 12:00', 1, 1, 'Постановление', 'П-60', '2026-09-02', '2026-09-02', 3, 16,
    2, 1, 0,
    1, 1, 46, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 61, No. 58, legal entity: called to meeting 4, representative did not appear, heard, fine 30000, notice with receipt, decision sent by letter, execution terminated
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DOLGNOST, TEL, INN, OGRN, IP_GISGMP, NAIMUR, ADRESSUR, KPP, RS, BANK, BIK, KS, OKATO_UL, OKPO, OKONH,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP, COMENT_PREKR,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    61, 58, 22, 'ЦВО-0187', '2026-08-31', '2026-09-01', 9, 0, 16, 0, 4, '2026-09-16',
    '27.08.2026 юридическое лицо разместило сезонное (летнее) кафе у здания по ул. Кубанская Набережная, 5 без согласования схемы размещения с администрацией.',
    'Ковальчук', 'Анна', 'Михайловна', 'Ж', 'генеральный директор', '8 (861) 259-30-84', '2310219766', '1192375063210', '22310219766231001001', 'ООО «Набережная»', 'Краснодар г., Кубанская Набережная ул., д.5', '231001001', '40702810326000015328', 'Краснодарский региональный филиал АО «Россельхозбанк»', '040349536', '30101810700000000536', '03401000000', '45678123', '71200',
    '2026-09-16 12:30', 0, 1, 'Постановление', 'П-61', '2026-09-16', '2026-09-24', 2, 15, 'в связи с признанием утратившей силу ст. 3.11 Закона Краснодарского края «Об административных правонарушениях», устанавливавшей административную ответственность за содеянное; административный штраф не уплачен',
    2, 1, 0,
    1, 1, 47, 1, 1, 1, 1, 1, 1, 1, 1);
-- case 62, No. 59, natural person: further materials requested, called to meeting 8, heard, passed on by jurisdiction at the hearing
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, VID_NAKAZAN,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    62, 59, 13, '21 069904', '2026-10-05', '2026-10-07', 17, 2, 3, 0, 8, '2026-11-11',
    '03.10.2026 в 22:30 у торгового центра по пр-ту Чекистов, 37 в состоянии опьянения приставал к гражданам, хватал их за одежду, на замечания не реагировал.',
    'Рыбалко', 'Никита', 'Олегович', 'М', '2000-10-02', 'гор. Краснодар', 1, 'Краснодар г., Чекистов пр-т, д.37, кв.12', 'Краснодар г., Чекистов пр-т, д.37, кв.12', 1, '03 20', '735118', '2020-10-20', 'ГУ МВД России по Краснодарскому краю', 'ООО «Такси Юг»', 'Краснодар г., Ставропольская ул., д.189', 'водитель', '+7 918 604-22-71', 0, 45000, 0,
    '2026-11-11 11:45', 1, 1, 'Определение', 'О-62/3', '2026-11-11', 3,
    1, 1, 48, 1, 1, 1, 1, 1, 1);
-- case 63, No. 60, natural person: called to meeting 5, heard, fine 2000, amended on review (fine replaced by a warning)
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOMTEL, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, ZP, IGDV,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, COMENT_NARUSH, ID_SP_OBST_OTYAG,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, P_PRN, P_PRN_IZV)
  VALUES (
    63, 60, 15, 'ЗВО-0418', '2026-08-21', '2026-08-24', 8, 2, 5, 0, 5, '2026-09-30',
    '19.08.2026 в 19:00 допустила выгул собаки крупной породы без намордника на детской площадке у дома № 324 по ул. Северной.',
    'Савицкая', 'Марина', 'Игоревна', 'Ж', '1994-08-19', 'гор. Краснодар', 1, 'Краснодар г., Северная ул., д.324, кв.44', 'Краснодар г., Северная ул., д.324, кв.44', '8 (861) 255-40-17', 1, '03 14', '903217', '2014-09-03', 'Отделом УФМС России по Краснодарскому краю в Западном округе гор. Краснодара', 'ГБУЗ «Детская краевая клиническая больница»', 'Краснодар г., Площадь Победы, д.1', 'медицинская сестра (отпуск по уходу за ребенком)', '+7 918 322-15-86', 1, 15000, 1,
    '2026-09-30 12:15', 1, 1, 'Постановление', 'П-63', '2026-09-30', '2026-09-30', 0, 'Совершение административного правонарушения женщиной, имеющей малолетнего ребенка; правонарушение совершено впервые', 4,
    1, 1, 0,
    1, 1, 49, 1, 1, 1, 1, 1, 1);
-- case 64, No. 61, natural person: called to meeting 5, heard, fine 3000, notice with receipt, decision cancelled on review, case passed on by jurisdiction
INSERT INTO REG_POST (
    ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, ID_SP_ST, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS,
    SOSTNARUSHEN,
    FAM, NAME, OTCH, SEX, DATA_ROJDEN, M_ROJDEN, NATIONALITY, ADRESSMG, ADRESSREG, DOC, PASP_SERIA, PASP_NOMER, PASP_DVIDACH, PASP_VIDAN, MESTO_RAB, ADRESSMR, DOLGNOST, TEL, SEM, IGDV, INN,
    DATA_RASS_PROT, PR_YAVKA_NARUSHIT, PR_RASS, VID_DOC, NOMER_POST, DATA_POST, DATA_VRUCH_POST, VID_NAKAZAN, ID_SP_ST_KOAP,
    ID_SP_KBK, ID_SP_POLUCHAT, PR_NEVZISK,
    PR_DOC_OPRED_IZV, PR_PRINT_OPRED_IZV, NOMER_IZV, PR_DOC_PROT_RASS, PR_PRINT_PROT_RASS, PR_DOC_POST, PR_PRINT_POST, PR_IZV_KVIT, PR_PRINT_IZV_KVIT, P_PRN, P_PRN_IZV)
  VALUES (
    64, 61, 18, 'ПВО-0118', '2026-09-08', '2026-09-10', 13, 2, 9, 0, 5, '2026-09-30',
    '06.09.2026 в 21:15 разместил легковой автомобиль на озелененной территории у дома № 72 по ул. Российской.',
    'Пащенко', 'Юрий', 'Викторович', 'М', '1982-01-11', 'гор. Краснодар', 1, 'Краснодар г., Российская ул., д.72, кв.88', 'Краснодар г., Российская ул., д.72, кв.88', 1, '03 02', '410385', '2002-02-01', 'Прикубанским РОВД гор. Краснодара', 'ИП Пащенко Ю.В.', 'Краснодар г., Российская ул., д.72', 'индивидуальный предприниматель', '+7 918 118-49-03', 1, 2, '231110447246',
    '2026-09-30 12:30', 1, 1, 'Постановление', 'П-64', '2026-09-30', '2026-09-30', 3, 16,
    2, 1, 0,
    1, 1, 50, 1, 1, 1, 1, 1, 1, 1, 1);
/* ---------- Documents of the cases; PR_OTMENA is NULL for a live document and 1 for a cancelled one (DOC_DELO) ---------- */
-- case 1
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (1, 1, 27, '2026-07-13', 'ЗВО-0412');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (2, 1, 0, '2026-07-17', 'О-1', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (3, 1, 7, '2026-08-05', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (4, 1, 8, '2026-08-05', 'П-1', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (5, 1, 12, 10);
-- case 2
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (6, 2, 27, '2026-07-14', 'ДМК-0187');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (7, 2, 0, '2026-07-17', 'О-2', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (8, 2, 7, '2026-08-05', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (9, 2, 8, '2026-08-05', 'П-2', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (10, 2, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (11, 2, 13, '2026-10-30', '01-27/212', 14);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (12, 2, 29, '2026-11-17', '28764-ИП', 25);
-- case 3
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (13, 3, 27, '2026-07-15', '21 054318');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (14, 3, 0, '2026-07-21', 'О-3', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (15, 3, 7, '2026-08-05', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (16, 3, 8, '2026-08-05', 'П-3', 10);
-- case 4
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (17, 4, 27, '2026-07-17', 'ПВО-0096');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (18, 4, 0, '2026-07-21', 'О-4', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (19, 4, 7, '2026-08-05', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (20, 4, 8, '2026-08-05', 'П-4', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (21, 4, 12, 10);
-- case 5
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (22, 5, 27, '2026-08-03', 'КВО-0231');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (23, 5, 0, '2026-08-05', 'О-5', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (24, 5, 7, '2026-08-19', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (25, 5, 8, '2026-08-19', 'П-5', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (26, 5, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (27, 5, 28, '2026-08-20', '01-27/47', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (28, 5, 13, '2026-11-24', '01-27/305', 14);
-- case 6
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (29, 6, 27, '2026-08-03', 'ЦВО-0158');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (30, 6, 0, '2026-08-06', 'О-6', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (31, 6, 7, '2026-08-19', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (32, 6, 9, '2026-08-19', 'П-6', 11);
-- case 7
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (33, 7, 27, '2026-08-04', '21 061207');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (34, 7, 0, '2026-08-07', 'О-7', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (35, 7, 7, '2026-08-19', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (36, 7, 8, '2026-08-19', 'П-7', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (37, 7, 12, 10);
-- case 8
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (38, 8, 27, '2026-08-06', 'КВО-0240');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (39, 8, 0, '2026-08-10', 'О-8', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (40, 8, 7, '2026-08-19', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (41, 8, 8, '2026-08-19', 'П-8', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (42, 8, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (43, 8, 15, '2026-10-05', '12-187/26', 16);
-- case 9
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (44, 9, 27, '2026-08-14', 'ЦВО-0171');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (45, 9, 0, '2026-08-18', 'О-9', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (46, 9, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (47, 9, 8, '2026-09-02', 'П-9', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (48, 9, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (49, 9, 28, '2026-09-03', '01-27/54', 10);
-- case 10
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (50, 10, 27, '2026-08-15', '21 063390');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (51, 10, 0, '2026-08-19', 'О-10', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (52, 10, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (53, 10, 8, '2026-09-02', 'П-10', 10);
-- case 11
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (54, 11, 27, '2026-08-17', 'ЗВО-0429');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (55, 11, 0, '2026-08-20', 'О-11', 1, 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (56, 11, 7, '2026-09-02', 1, 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (57, 11, 8, '2026-09-02', 'П-11', 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (58, 11, 12, 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (59, 11, 16, '2026-10-09', '12-204/26', 17);
-- case 12
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (60, 12, 27, '2026-08-18', 'ПВО-0104');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (61, 12, 0, '2026-08-21', 'О-12', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (62, 12, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (63, 12, 8, '2026-09-02', 'П-12', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (64, 12, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (65, 12, 14, '2026-10-16', '12-233/26', 15);
-- case 13
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (66, 13, 27, '2026-08-24', '21 068821');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (67, 13, 0, '2026-08-27', 'О-13', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (68, 13, 22, '2026-09-16', 'О-13/2', 23);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (69, 13, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (70, 13, 8, '2026-09-30', 'П-13', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (71, 13, 12, 10);
-- case 14
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (72, 14, 27, '2026-08-31', 'ПВО-0112');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (73, 14, 0, '2026-09-02', 'О-14', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (74, 14, 7, '2026-09-16', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_EDITED, ID_STATUS_DELO) VALUES (75, 14, 8, '2026-09-16', 'П-14', 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (76, 14, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (77, 14, 25, '2026-09-22', 'О-14/2');
-- case 15
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (78, 15, 27, '2026-09-01', '21 066745');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (79, 15, 0, '2026-09-04', 'О-15', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (80, 15, 7, '2026-09-16', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (81, 15, 8, '2026-09-16', 'П-15', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (82, 15, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (83, 15, 21, '2026-11-25', 'О-15/2', 22);
-- case 16
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (84, 16, 27, '2026-09-02', 'ЗВО-0437');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (85, 16, 0, '2026-09-07', 'О-16', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (86, 16, 7, '2026-09-16', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (87, 16, 11, '2026-09-16', 'О-16/2', 13);
-- case 17
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (88, 17, 27, '2026-09-11', 'ЗВО-0445');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (89, 17, 0, '2026-09-16', 'О-17', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (90, 17, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (91, 17, 8, '2026-09-30', 'П-17', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (92, 17, 12, 10);
-- case 18
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (93, 18, 27, '2026-09-12', '21 070113');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (94, 18, 0, '2026-09-17', 'О-18', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (95, 18, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (96, 18, 8, '2026-09-30', 'П-18', 10);
-- case 19
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (97, 19, 27, '2026-09-21', 'КВО-0277');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (98, 19, 0, '2026-09-24', 'О-19', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (99, 19, 24, '2026-10-09', 'О-19/2', 24);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (100, 19, 7, '2026-10-14', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (101, 19, 8, '2026-10-14', 'П-19', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (102, 19, 12, 10);
-- case 20
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (103, 20, 27, '2026-09-22', 'ЦВО-0190');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (104, 20, 0, '2026-09-25', 'О-20', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (105, 20, 7, '2026-10-14', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (106, 20, 8, '2026-10-14', 'П-20', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (107, 20, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (108, 20, 28, '2026-10-15', '01-27/61', 10);
-- case 21
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (109, 21, 27, '2026-09-24', 'КВО-0281');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (110, 21, 0, '2026-09-29', 'О-21', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (111, 21, 7, '2026-10-14', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (112, 21, 8, '2026-10-14', 'П-21', 10);
-- case 22
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (113, 22, 27, '2026-10-12', '21 071544');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (114, 22, 0, '2026-10-15', 'О-22', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (115, 22, 7, '2026-10-28', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (116, 22, 8, '2026-10-28', 'П-22', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (117, 22, 12, 10);
-- case 23
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (118, 23, 27, '2026-10-16', 'ПВО-0131');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (119, 23, 3, '2026-10-22', 'О-23', 5);
-- case 24
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (120, 24, 27, '2026-10-21', '21 072210');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (121, 24, 4, '2026-10-26', 'О-24', 6);
-- case 25
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (122, 25, 27, '2026-10-23', 'ПВО-0137');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (123, 25, 5, '2026-10-28', 'П-25', 7);
-- case 26
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (124, 26, 27, '2026-10-26', 'ДМК-0233');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (125, 26, 0, '2026-10-29', 'О-26', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (126, 26, 7, '2026-11-11', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (127, 26, 8, '2026-11-11', 'П-26', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (128, 26, 12, 10);
-- case 27
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (129, 27, 27, '2026-10-28', 'ПВО-0142');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (130, 27, 0, '2026-11-02', 'О-27', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (131, 27, 2, '2026-11-10', 'О-27/2', 4);
-- case 28
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (132, 28, 27, '2026-11-09', 'КВО-0302');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (133, 28, 0, '2026-11-13', 'О-28', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (134, 28, 22, '2026-12-02', 'О-28/2', 23);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (135, 28, 6, '2026-12-02', 'О-28/3', 8);
-- case 29
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (136, 29, 27, '2026-11-13', 'ПВО-0150');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (137, 29, 0, '2026-11-17', 'О-29', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (138, 29, 7, '2026-12-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (139, 29, 8, '2026-12-02', 'П-29', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (140, 29, 12, 10);
-- case 30
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (141, 30, 27, '2026-11-16', 'ЗВО-0471');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (142, 30, 0, '2026-11-19', 'О-30', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (143, 30, 7, '2026-12-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (144, 30, 8, '2026-12-02', 'П-30', 10);
-- case 31
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (145, 31, 27, '2026-11-23', 'ЦВО-0212');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (146, 31, 1, '2026-11-25', 'О-31', 3);
-- case 32
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (147, 32, 27, '2026-11-25', '21 074408');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (148, 32, 0, '2026-12-01', 'О-32', 2);
-- case 33
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (149, 33, 27, '2026-11-26', 'ЗВО-0480');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (150, 33, 0, '2026-12-01', 'О-33', 2);
-- case 34
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (151, 34, 27, '2026-11-26', 'ЦВО-0219');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (152, 34, 0, '2026-12-02', 'О-34', 2);
-- case 35
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (153, 35, 27, '2026-11-27', 'ПВО-0155');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (154, 35, 0, '2026-12-03', 'О-35', 2);
-- case 36
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (155, 36, 27, '2026-11-30', '21 075032');
-- case 37
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (156, 37, 27, '2026-12-02', 'ДМК-0251');
-- case 38
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (157, 38, 27, '2026-12-03', 'КВО-0319');
-- case 42
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (158, 42, 27, '2026-07-10', 'ЦВО-0166');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (159, 42, 0, '2026-07-16', 'О-42', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (160, 42, 24, '2026-08-03', 'О-42/2', 24);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (161, 42, 2, '2026-08-04', 'О-42/3', 4);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (162, 42, 7, '2026-08-19', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_EDITED, ID_STATUS_DELO) VALUES (163, 42, 8, '2026-08-19', 'П-42', 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (164, 42, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (165, 42, 25, '2026-08-26', 'О-42/4');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (166, 42, 13, '2026-11-09', '01-27/296', 14);
-- case 43
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (167, 43, 27, '2026-09-07', '21 066512');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (168, 43, 0, '2026-09-11', 'О-43', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (169, 43, 22, '2026-09-30', 'О-43/2', 23);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (170, 43, 22, '2026-10-14', 'О-43/3', 23);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (171, 43, 6, '2026-10-14', 'О-43/4', 8);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (172, 43, 7, '2026-10-28', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (173, 43, 9, '2026-10-28', 'П-43', 11);
-- case 44
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (174, 44, 27, '2026-10-19', 'ПВО-0139');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (175, 44, 3, '2026-10-26', 'О-44', 5);
-- case 45
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (176, 45, 27, '2026-10-20', 'ДМК-0229');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (177, 45, 4, '2026-10-27', 'О-45', 6);
-- case 46
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (178, 46, 27, '2026-10-08', 'КВО-0291');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (179, 46, 5, '2026-10-16', 'П-46', 7);
-- case 47
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (180, 47, 27, '2026-09-08', 'ДМК-0214');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (181, 47, 0, '2026-09-14', 'О-47', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (182, 47, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (183, 47, 11, '2026-09-30', 'О-47/2', 13);
-- case 48
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (184, 48, 27, '2026-08-17', 'ЦВО-0178');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (185, 48, 0, '2026-08-21', 'О-48', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (186, 48, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (187, 48, 8, '2026-09-02', 'П-48', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (188, 48, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (189, 48, 15, '2026-10-20', '12-251/26', 16);
-- case 49
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (190, 49, 27, '2026-07-27', 'ПВО-0108');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (191, 49, 0, '2026-08-03', 'О-49', 1, 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (192, 49, 7, '2026-08-19', 1, 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (193, 49, 8, '2026-08-19', 'П-49', 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (194, 49, 12, 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (195, 49, 16, '2026-09-28', '12-219/26', 17);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (196, 49, 0, '2026-10-01', 'О-49/2', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (197, 49, 7, '2026-10-28', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (198, 49, 8, '2026-10-28', 'П-49/2', 10);
-- case 50
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (199, 50, 27, '2026-08-14', '21 064480');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (200, 50, 0, '2026-08-20', 'О-50', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (201, 50, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (202, 50, 8, '2026-09-02', 'П-50', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (203, 50, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (204, 50, 17, '2026-10-27', 'О-50/2', 18);
-- case 51
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (205, 51, 27, '2026-08-27', 'ЦВО-0183');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (206, 51, 0, '2026-09-03', 'О-51', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (207, 51, 7, '2026-09-16', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (208, 51, 8, '2026-09-16', 'П-51', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (209, 51, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (210, 51, 28, '2026-09-17', '01-27/141', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (211, 51, 21, '2026-11-30', 'О-51/2', 22);
-- case 52
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (212, 52, 27, '2026-07-31', 'ДМК-0201');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (213, 52, 1, '2026-08-05', 'О-52', 3);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (214, 52, 0, '2026-08-24', 'О-52/2', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (215, 52, 24, '2026-09-14', 'О-52/3', 24);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (216, 52, 2, '2026-09-15', 'О-52/4', 4);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (217, 52, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_EDITED, ID_STATUS_DELO) VALUES (218, 52, 8, '2026-09-30', 'П-52', 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (219, 52, 28, '2026-10-01', '01-27/161', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (220, 52, 25, '2026-10-08', 'О-52/5');
-- case 53
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (221, 53, 27, '2026-09-08', 'КВО-0268');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (222, 53, 0, '2026-09-14', 'О-53', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (223, 53, 22, '2026-10-14', 'О-53/2', 23);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (224, 53, 6, '2026-10-14', 'О-53/3', 8);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (225, 53, 7, '2026-10-28', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (226, 53, 9, '2026-10-28', 'П-53', 11);
-- case 54
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (227, 54, 27, '2026-11-09', 'ДМК-0242');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (228, 54, 3, '2026-11-16', 'О-54', 5);
-- case 55
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (229, 55, 27, '2026-10-30', 'ЦВО-0205');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (230, 55, 4, '2026-11-06', 'О-55', 6);
-- case 56
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (231, 56, 27, '2026-11-05', 'ПВО-0147');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (232, 56, 5, '2026-11-12', 'П-56', 7);
-- case 57
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (233, 57, 27, '2026-08-27', 'ЗВО-0421');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (234, 57, 0, '2026-08-31', 'О-57', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (235, 57, 7, '2026-09-16', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (236, 57, 8, '2026-09-16', 'П-57', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (237, 57, 28, '2026-09-17', '01-27/139', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (238, 57, 14, '2026-10-26', '12-270/26', 15);
-- case 58
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (239, 58, 27, '2026-08-14', 'КВО-0249');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (240, 58, 0, '2026-08-20', 'О-58', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (241, 58, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (242, 58, 8, '2026-09-02', 'П-58', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (243, 58, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (244, 58, 15, '2026-11-05', '12-284/26', 16);
-- case 59
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (245, 59, 27, '2026-07-23', 'ПВО-0101');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (246, 59, 0, '2026-07-30', 'О-59', 1, 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (247, 59, 7, '2026-08-19', 1, 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (248, 59, 8, '2026-08-19', 'П-59', 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, PR_OTMENA, ID_STATUS_DELO) VALUES (249, 59, 12, 1, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (250, 59, 16, '2026-09-25', '12-226/26', 17);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (251, 59, 0, '2026-09-29', 'О-59/2', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (252, 59, 7, '2026-11-11', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (253, 59, 8, '2026-11-11', 'П-59/2', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (254, 59, 12, 10);
-- case 60
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (255, 60, 27, '2026-08-10', 'ЗВО-0409');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (256, 60, 0, '2026-08-17', 'О-60', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (257, 60, 7, '2026-09-02', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (258, 60, 8, '2026-09-02', 'П-60', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (259, 60, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (260, 60, 17, '2026-10-23', 'О-60/2', 18);
-- case 61
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (261, 61, 27, '2026-08-31', 'ЦВО-0187');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (262, 61, 0, '2026-09-04', 'О-61', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (263, 61, 7, '2026-09-16', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (264, 61, 8, '2026-09-16', 'П-61', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (265, 61, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (266, 61, 28, '2026-09-17', '01-27/143', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (267, 61, 21, '2026-11-30', 'О-61/2', 22);
-- case 62
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (268, 62, 27, '2026-10-05', '21 069904');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (269, 62, 1, '2026-10-09', 'О-62', 3);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (270, 62, 0, '2026-10-23', 'О-62/2', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (271, 62, 7, '2026-11-11', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (272, 62, 11, '2026-11-11', 'О-62/3', 13);
-- case 63
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (273, 63, 27, '2026-08-21', 'ЗВО-0418');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (274, 63, 0, '2026-08-27', 'О-63', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (275, 63, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (276, 63, 8, '2026-09-30', 'П-63', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (277, 63, 14, '2026-10-30', '12-275/26', 15);
-- case 64
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (278, 64, 27, '2026-09-08', 'ПВО-0118');
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (279, 64, 0, '2026-09-14', 'О-64', 2);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, ID_STATUS_DELO) VALUES (280, 64, 7, '2026-09-30', 9);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (281, 64, 8, '2026-09-30', 'П-64', 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, ID_STATUS_DELO) VALUES (282, 64, 12, 10);
INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) VALUES (283, 64, 17, '2026-11-06', 'О-64/2', 18);

/* ---------- Postponements and motions to postpone (OPRED_OTLOGEN) ---------- */
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (1, 68, 2, 'Лицо на рассмотрение не явилось, сведения о вручении извещения отсутствуют (почтовое отправление не вручено и возвращено отправителю).', '2026-09-16 10:00', '2026-09-30 10:00');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (2, 131, 1, 'Поступило ходатайство об отложении рассмотрения дела в связи с нахождением лица в командировке (приложена копия приказа о направлении в командировку).', '2026-11-11 10:15', '2026-12-16 10:00');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (3, 134, 6, 'Лицо, надлежащим образом извещенное о месте и времени рассмотрения дела, повторно не явилось без уважительных причин; присутствие лица признано обязательным.', '2026-12-02 10:00', '2026-12-16 10:15');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (4, 161, 1, 'Поступило ходатайство об отложении рассмотрения дела в связи с временной нетрудоспособностью лица (приложена копия листка нетрудоспособности).', '2026-08-05 11:00', '2026-08-19 11:00');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (5, 169, 2, 'Лицо на рассмотрение не явилось, сведения о вручении извещения отсутствуют (почтовое отправление не вручено адресату).', '2026-09-30 11:30', '2026-10-14 11:30');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (6, 170, 6, 'Лицо, надлежащим образом извещенное о месте и времени рассмотрения дела (извещение вручено 02.10.2026), повторно не явилось, ходатайств не заявило; присутствие лица признано обязательным.', '2026-10-14 11:30', '2026-10-28 11:30');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (7, 216, 1, 'Поступило ходатайство законного представителя юридического лица об отложении рассмотрения дела в связи с необходимостью ознакомления защитника с материалами дела (приложена доверенность защитника).', '2026-09-16 12:00', '2026-09-30 12:00');
INSERT INTO OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) VALUES (8, 223, 6, 'Законный представитель юридического лица, надлежащим образом извещенный о месте и времени рассмотрения дела, не явился без уважительных причин, защитника не направил; присутствие законного представителя признано обязательным.', '2026-10-14 11:45', '2026-10-28 12:15');

/* ---------- Compelled appearance (OPRED_PRIVOD) ---------- */
INSERT INTO OPRED_PRIVOD (ID, ID_DOC_DELO, ID_SP_ORG, USER_PRIVOD, DATA_OPRED_OLD, DATA_OPRED_NEW) VALUES (1, 135, 6, 'Гончаренко Степан Ильич', '2026-12-02 10:00', '2026-12-16 10:15');
INSERT INTO OPRED_PRIVOD (ID, ID_DOC_DELO, ID_SP_ORG, USER_PRIVOD, DATA_OPRED_OLD, DATA_OPRED_NEW) VALUES (2, 171, 6, 'Аветисян Карина Робертовна', '2026-10-14 11:30', '2026-10-28 11:30');
INSERT INTO OPRED_PRIVOD (ID, ID_DOC_DELO, ID_SP_ORG, USER_PRIVOD, DATA_OPRED_OLD, DATA_OPRED_NEW) VALUES (3, 224, 6, 'Кузьменко Андрей Сергеевич, директор ООО «Мастер Окон»', '2026-10-14 11:45', '2026-10-28 12:15');

/* ---------- Requests for further materials (OPRED_ISTREBOVAN) ---------- */
INSERT INTO OPRED_ISTREBOVAN (ID, ID_DOC_DELO, SODERG_ISTREB, SUBJECT_ISTREB, DOP_DOC_ISTREB) VALUES (1, 146, 'Для полного и всестороннего рассмотрения дела необходимы результаты замеров уровня шума.', 'Управление Роспотребнадзора по Краснодарскому краю', 'Протокол лабораторных измерений уровня шума; экспертное заключение по результатам измерений.');
INSERT INTO OPRED_ISTREBOVAN (ID, ID_DOC_DELO, SODERG_ISTREB, SUBJECT_ISTREB, DOP_DOC_ISTREB) VALUES (2, 213, 'Для полного и всестороннего рассмотрения дела необходимы сведения о количестве и состоянии поврежденных зеленых насаждений и о размере причиненного вреда.', 'Департамент муниципального контроля администрации муниципального образования город Краснодар', 'Акт обследования зеленых насаждений; расчет компенсационной стоимости поврежденных деревьев; фотоматериалы.');
INSERT INTO OPRED_ISTREBOVAN (ID, ID_DOC_DELO, SODERG_ISTREB, SUBJECT_ISTREB, DOP_DOC_ISTREB) VALUES (3, 269, 'Для полного и всестороннего рассмотрения дела необходимы объяснения потерпевших и записи камер видеонаблюдения торгового центра.', 'Управление МВД России по городу Краснодару', 'Объяснения потерпевших и свидетелей; записи камер наружного видеонаблюдения за 03.10.2026; сведения о привлечении лица к административной ответственности.');

/* ---------- Recusal of a commission member (OTVOD) ---------- */
INSERT INTO OTVOD (ID, ID_DOC_DELO, ID_SP_ADMK, SODERG_OTVOD, PR_OTVOD, ZAYAVITEL, DATA_ZAYVLEN_OTVOD) VALUES (1, 99, 6, 'Заявлен отвод члену комиссии Мельникову Д.О. в связи с сомнением в его беспристрастности. Обстоятельств, исключающих участие члена комиссии в рассмотрении дела, не установлено.', 0, 'Киселев П.А.', '2026-10-07');
INSERT INTO OTVOD (ID, ID_DOC_DELO, ID_SP_ADMK, SODERG_OTVOD, PR_OTVOD, ZAYAVITEL, DATA_ZAYVLEN_OTVOD) VALUES (2, 160, 4, 'Заявлен отвод члену комиссии Бондаренко С.И. в связи с тем, что он проживает в доме, обслуживаемом управляющей организацией, и обращался с жалобами на ее работу. Обстоятельств, исключающих участие члена комиссии в рассмотрении дела (ч. 1 ст. 29.2 КоАП РФ), не установлено.', 0, 'Марченко О.В.', '2026-07-31');
INSERT INTO OTVOD (ID, ID_DOC_DELO, ID_SP_ADMK, SODERG_OTVOD, PR_OTVOD, ZAYAVITEL, DATA_ZAYVLEN_OTVOD) VALUES (3, 215, 5, 'Заявлен отвод члену комиссии Кравченко Е.А. в связи с тем, что она состоит в родстве с работником юридического лица (является сестрой главного инженера ООО «ЮгСтройИнвест»). Обстоятельства, исключающие участие члена комиссии в рассмотрении дела (ч. 1 ст. 29.2 КоАП РФ), подтверждены.', 1, 'Тимошенко В.А., генеральный директор ООО «ЮгСтройИнвест»', '2026-09-10');

/* ---------- Transfers by jurisdiction (OPRED_PODVED) ---------- */
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (1, 87, 8, 'Материалы о превышении допустимого уровня шума подлежат рассмотрению органом, осуществляющим федеральный государственный санитарно-эпидемиологический надзор (ст. 6.4 КоАП РФ).');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (2, 121, 6, 'Действия лица содержат признаки административного правонарушения, предусмотренного ч. 1 ст. 20.1 КоАП РФ (мелкое хулиганство), рассмотрение которого не относится к компетенции административной комиссии.');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (3, 177, 8, 'Выявленное нарушение (несоблюдение санитарно-эпидемиологических требований к содержанию контейнерной площадки) содержит признаки административного правонарушения, предусмотренного ст. 6.35 КоАП РФ, рассмотрение которого отнесено к компетенции органов, осуществляющих федеральный государственный санитарно-эпидемиологический надзор.');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (4, 183, 9, 'При рассмотрении дела установлено, что предписание выдано органом муниципального контроля; неисполнение в срок законного предписания такого органа образует состав административного правонарушения, предусмотренного ч. 1 ст. 19.5 КоАП РФ, дела о котором рассматриваются мировыми судьями.');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (5, 204, 8, 'Во исполнение решения Советского районного суда г. Краснодара от 22.10.2026 материалы дела направляются для рассмотрения по подведомственности в орган, осуществляющий федеральный государственный санитарно-эпидемиологический надзор (ст. 6.4, ст. 23.13 КоАП РФ).');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (6, 230, 10, 'Размещение отходов I класса опасности (отработанных ртутьсодержащих ламп) в контейнерах для твердых коммунальных отходов содержит признаки административного правонарушения, предусмотренного ч. 1 ст. 8.2 КоАП РФ, рассмотрение которого отнесено к компетенции органов федерального государственного экологического контроля (ст. 23.29 КоАП РФ).');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (7, 260, 9, 'Во исполнение решения Прикубанского районного суда г. Краснодара от 19.10.2026 протокол и другие материалы дела направляются мировому судье для рассмотрения по подведомственности (ч. 1 ст. 19.5, ч. 1 ст. 23.1 КоАП РФ).');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (8, 272, 9, 'Из поступивших материалов (объяснений потерпевших и записей видеонаблюдения) следует, что действия лица сопровождались нецензурной бранью и оскорбительным приставанием к гражданам и содержат признаки мелкого хулиганства (ч. 1 ст. 20.1 КоАП РФ), дела о котором рассматриваются судьями.');
INSERT INTO OPRED_PODVED (ID, ID_DOC_DELO, ID_SP_ORG, SODERG_PODVED) VALUES (9, 283, 6, 'Во исполнение решения Прикубанского районного суда г. Краснодара от 02.11.2026 материалы дела направляются в Управление МВД России по городу Краснодару для рассмотрения по подведомственности (ст. 23.3 КоАП РФ).');

/* ---------- Decisions of reviewing bodies (OUT_DOC) ---------- */
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, SODERG_DOC, ID_SP_UPOLNOM_ORG) VALUES (1, 43, '12-187/26', '2026-10-05', 'Постановление административной комиссии отменено, производство по делу прекращено в связи с недоказанностью обстоятельств, на основании которых было вынесено постановление.', 1);
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, SODERG_DOC, ID_SP_UPOLNOM_ORG) VALUES (2, 59, '12-204/26', '2026-10-09', 'Постановление административной комиссии отменено, дело возвращено на новое рассмотрение: лицо не извещено надлежащим образом о месте и времени рассмотрения дела.', 2);
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, SODERG_DOC, ID_SP_UPOLNOM_ORG) VALUES (3, 65, '12-233/26', '2026-10-16', 'Постановление административной комиссии изменено: размер административного штрафа снижен до 5000 рублей с учетом имущественного положения лица.', 3);
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (4, 189, '12-251/26', '2026-10-20', 2, 'Постановление административной комиссии отменено, производство по делу прекращено в связи с недоказанностью обстоятельств, на основании которых было вынесено постановление: прилегающая территория не закреплена за организацией.');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (5, 195, '12-219/26', '2026-09-28', 1, 'Постановление административной комиссии отменено, дело возвращено на новое рассмотрение: дело рассмотрено в отсутствие лица при отсутствии сведений о его надлежащем извещении о месте и времени рассмотрения дела.');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (6, 204, '12-262/26', '2026-10-22', 4, 'Постановление административной комиссии отменено, дело направлено на рассмотрение по подведомственности: превышение допустимого уровня шума в помещении общественного питания образует состав правонарушения, предусмотренного ст. 6.4 КоАП РФ, рассмотрение которого не отнесено к компетенции административной комиссии.');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (7, 238, '12-270/26', '2026-10-26', 3, 'Постановление административной комиссии изменено: назначенный административный штраф заменен предупреждением на основании ст. 4.1.1 КоАП РФ (юридическое лицо является субъектом малого предпринимательства, правонарушение совершено впервые).');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (8, 244, '12-284/26', '2026-11-05', 1, 'Постановление административной комиссии отменено, производство по делу прекращено: на момент совершения правонарушения транспортные средства находились во владении и пользовании другого лица на основании договора аренды.');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (9, 250, '12-226/26', '2026-09-25', 4, 'Постановление административной комиссии отменено, дело возвращено на новое рассмотрение: законный представитель юридического лица не был извещен о месте и времени рассмотрения дела (извещение направлено по адресу, не являющемуся адресом юридического лица).');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (10, 260, '12-247/26', '2026-10-19', 3, 'Постановление административной комиссии отменено, дело направлено на рассмотрение по подведомственности: неисполнение в срок предписания органа муниципального контроля образует состав правонарушения, предусмотренного ч. 1 ст. 19.5 КоАП РФ, дела о котором рассматриваются мировыми судьями.');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (11, 277, '12-275/26', '2026-10-30', 2, 'Постановление административной комиссии изменено: административный штраф заменен предупреждением с учетом совершения правонарушения впервые и наличия у лица малолетнего ребенка.');
INSERT INTO OUT_DOC (ID, ID_DOC_DELO, N_DOC, DATA_DOC, ID_SP_UPOLNOM_ORG, SODERG_DOC) VALUES (12, 283, '12-279/26', '2026-11-02', 3, 'Постановление административной комиссии отменено, дело направлено на рассмотрение по подведомственности: автомобиль размещен на разделительной полосе, являющейся элементом автомобильной дороги, что образует состав правонарушения, предусмотренного ч. 1 ст. 12.19 КоАП РФ.');

/* ---------- Decisions as they stood before a review cancelled or amended them (OTMENA_POST) ---------- */
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (1, 43, 8, 7, 2500.00, '2026-08-19 10:45', 'Постановление', 'П-8', '2026-08-19', 1, 1, 8);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (2, 59, 11, 10, 3000.00, '2026-09-02 10:30', 'Постановление', 'П-11', '2026-09-02', 1, 1, 11);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (3, 65, 12, 6, 10000.00, '2026-09-02 10:45', 'Постановление', 'П-12', '2026-09-02', 1, 1, 12);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (4, 189, 48, 7, 8000.00, '2026-09-02 11:15', 'Постановление', 'П-48', '2026-09-02', 1, 1, 35);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (5, 195, 49, 12, 5000.00, '2026-08-19 11:15', 'Постановление', 'П-49', '2026-08-19', 1, 1, 36);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (6, 204, 50, 1, 10000.00, '2026-09-02 11:30', 'Постановление', 'П-50', '2026-09-02', 1, 1, 38);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (7, 238, 57, 7, 20000.00, '2026-09-16 12:15', 'Постановление', 'П-57', '2026-09-16', 1, 1, 42);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (8, 244, 58, 9, 15000.00, '2026-09-02 11:45', 'Постановление', 'П-58', '2026-09-02', 1, 1, 43);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (9, 250, 59, 6, 40000.00, '2026-08-19 11:30', 'Постановление', 'П-59', '2026-08-19', 1, 1, 44);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (10, 260, 60, 15, 50000.00, '2026-09-02 12:00', 'Постановление', 'П-60', '2026-09-02', 1, 1, 46);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (11, 277, 63, 5, 2000.00, '2026-09-30 12:15', 'Постановление', 'П-63', '2026-09-30', 1, 1, 49);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (12, 283, 64, 9, 3000.00, '2026-09-30 12:30', 'Постановление', 'П-64', '2026-09-30', 1, 1, 50);
/* The decisions whose execution was ended, as they stood before. */
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (13, 83, 15, 13, 2000.00, '2026-09-16 10:30', 'Постановление', 'П-15', '2026-09-16', 1, 1, 15);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (14, 211, 51, 16, 10000.00, '2026-09-16 11:45', 'Постановление', 'П-51', '2026-09-16', 1, 1, 39);
INSERT INTO OTMENA_POST (ID, ID_DOC_DELO, ID_REG, ID_SP_ST, SUMM_SHTRAF, DATA_RASS_PROT, VID_DOC, NOMER_POST, DATA_POST, PR_RASS, VID_NAKAZAN, NOMER_IZV) VALUES (15, 267, 61, 16, 50000.00, '2026-09-16 12:30', 'Постановление', 'П-61', '2026-09-16', 1, 1, 47);

/* ---------- Correction of a clerical error (OPRED_ISPRAVLEN) ---------- */
INSERT INTO OPRED_ISPRAVLEN (ID, ID_DOC_DELO, SODERG_ISPRAVLEN, OPRED_ISPRAVLEN) VALUES (1, 77, 'В постановлении неверно указан номер дома по месту жительства лица: указан д. 51 вместо д. 15.', 'Считать верным место жительства: Березовый пос., Центральная ул., д.15.');
INSERT INTO OPRED_ISPRAVLEN (ID, ID_DOC_DELO, SODERG_ISPRAVLEN, OPRED_ISPRAVLEN) VALUES (2, 165, 'В постановлении неверно указана дата рождения лица: указано 09.05.1975 вместо 09.05.1974.', 'Считать верной дату рождения лица, в отношении которого вынесено постановление: 09.05.1974.');
INSERT INTO OPRED_ISPRAVLEN (ID, ID_DOC_DELO, SODERG_ISPRAVLEN, OPRED_ISPRAVLEN) VALUES (3, 220, 'В постановлении неверно указан основной государственный регистрационный номер юридического лица: указан 1112312004526 вместо 1112312004562.', 'Считать верным основной государственный регистрационный номер юридического лица: 1112312004562.');

/* ---------- Documents corrected by it (EDITED_DOC) ---------- */
INSERT INTO EDITED_DOC (ID, ID_OPRED_ISPRAVLEN, ID_DOC_DELO) VALUES (1, 1, 75);
INSERT INTO EDITED_DOC (ID, ID_OPRED_ISPRAVLEN, ID_DOC_DELO) VALUES (2, 2, 163);
INSERT INTO EDITED_DOC (ID, ID_OPRED_ISPRAVLEN, ID_DOC_DELO) VALUES (3, 3, 218);

/* ---------- Enforcement proceedings (IP) ---------- */
INSERT INTO IP (ID, ID_DOC_DELO, DATA_IP, NOM_IP) VALUES (1, 12, '2026-11-17', '28764-ИП');

/* ---------- Payments of fines (PAYMENTS) ---------- */
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (1, 1, 2, '2026-08-21', '2026-08-25', 2000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (2, 4, 1, '2026-08-24', '2026-08-27', 5000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (3, 7, 3, '2026-09-21', '2026-09-23', 500.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (4, 7, 3, '2026-10-21', '2026-10-23', 500.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (5, 9, 1, '2026-09-29', '2026-10-01', 20000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (6, 12, 1, '2026-10-23', '2026-10-26', 5000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (7, 14, 4, '2026-09-24', '2026-09-25', 1000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (8, 17, 2, '2026-11-09', '2026-11-11', 2000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (9, 19, 1, '2026-11-02', '2026-11-04', 2000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (10, 22, 3, '2026-11-06', '2026-11-09', 1000.00);
INSERT INTO PAYMENTS (ID, ID_REG, TIP_DOC, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) VALUES (11, 59, 1, '2026-11-20', '2026-11-23', 30000.00);

/* ---------- Documents examined at the hearings (DOC_RASS) ---------- */
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (1, 1, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (2, 2, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (3, 2, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (4, 3, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (5, 3, 3);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (6, 3, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (7, 4, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (8, 4, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (9, 5, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (10, 5, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (11, 6, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (12, 7, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (13, 7, 6);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (14, 7, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (15, 8, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (16, 8, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (17, 9, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (18, 9, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (19, 9, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (20, 10, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (21, 10, 5);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (22, 10, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (23, 11, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (24, 11, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (25, 11, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (26, 12, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (27, 12, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (28, 13, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (29, 13, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (30, 14, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (31, 14, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (32, 15, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (33, 15, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (34, 16, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (35, 16, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (36, 17, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (37, 17, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (38, 17, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (39, 18, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (40, 18, 5);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (41, 19, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (42, 19, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (43, 20, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (44, 20, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (45, 20, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (46, 21, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (47, 22, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (48, 22, 6);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (49, 22, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (50, 26, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (51, 26, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (52, 26, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (53, 29, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (54, 29, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (55, 30, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (56, 30, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (57, 42, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (58, 42, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (59, 42, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (60, 42, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (61, 43, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (62, 43, 3);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (63, 43, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (64, 43, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (65, 47, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (66, 47, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (67, 47, 9);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (68, 48, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (69, 48, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (70, 49, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (71, 49, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (72, 49, 3);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (73, 50, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (74, 50, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (75, 51, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (76, 51, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (77, 51, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (78, 52, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (79, 52, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (80, 52, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (81, 52, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (82, 53, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (83, 53, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (84, 53, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (85, 57, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (86, 57, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (87, 57, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (88, 58, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (89, 58, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (90, 58, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (91, 59, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (92, 59, 4);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (93, 59, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (94, 60, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (95, 60, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (96, 61, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (97, 61, 2);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (98, 61, 7);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (99, 62, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (100, 62, 5);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (101, 62, 6);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (102, 62, 8);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (103, 63, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (104, 63, 3);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (105, 63, 5);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (106, 64, 1);
INSERT INTO DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) VALUES (107, 64, 2);

/* ---------- Program parameters of the demo commission; URN is its participant code (hexadecimal) that begins every accrual identifier (PARAMS) ---------- */
UPDATE PARAMS SET VALUE_PARAM = '3C8E41' WHERE NAME = 'URN';
UPDATE PARAMS SET VALUE_PARAM = 'г. Краснодар' WHERE NAME = 'Gorod';
UPDATE PARAMS SET VALUE_PARAM = '350000, г. Краснодар, ул. Красная, д. 122' WHERE NAME = 'Adress_AdmK';
UPDATE PARAMS SET VALUE_PARAM = '8 (861) 218-92-60' WHERE NAME = 'Telephon';
UPDATE PARAMS SET VALUE_PARAM = 'Закон Краснодарского края «Об административных правонарушениях»' WHERE NAME = 'Naim_Zakon_KoAP';
UPDATE PARAMS SET VALUE_PARAM = 'Административная комиссия муниципального образования город Краснодар' WHERE NAME = 'Name_Prog_OutDoc';
UPDATE PARAMS SET VALUE_PARAM = 'Административная комиссия при администрации муниципального образования город Краснодар' WHERE NAME = 'Naim_AdmK';

/* ---------- Identifiers of the accruals of the fines, built the way the case card builds them (REG_POST.UIN) ---------- */
UPDATE REG_POST R SET UIN = (
  SELECT LPAD(H.DEC_ST, 8, '0') || LPAD(CAST(R.ID AS VARCHAR(16)), 16, '0')
         || (SELECT KOD FROM CHECK_DIGIT(LPAD(H.DEC_ST, 8, '0') || LPAD(CAST(R.ID AS VARCHAR(16)), 16, '0')))
  FROM HEXTOINT((SELECT VALUE_PARAM FROM PARAMS WHERE NAME = 'URN')) H)
WHERE R.ID IN (1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 17, 19, 20, 22, 26, 29,
                 42, 48, 50, 51, 57, 58, 59, 60, 61, 63, 64);

/* ---------- Identifiers of the legal entities fined, as payers of the accruals, built the way the offender's card
   builds them: 2, the INN and the KPP (REG_POST.IP_GISGMP) ---------- */
UPDATE REG_POST R SET IP_GISGMP = '2' || R.INN || R.KPP
WHERE R.NARUSHEN = 0 AND R.UIN IS NOT NULL AND R.INN IS NOT NULL AND R.KPP IS NOT NULL AND R.IP_GISGMP IS NULL;

COMMIT;

/* ---------- Generators: past every key written above ---------- */
SET GENERATOR GEN_SP_KBK_ID TO 3;
SET GENERATOR GEN_SP_STAT_ID TO 16;
SET GENERATOR GEN_SP_STAT_KOAP_ID TO 16;
SET GENERATOR GEN_SP_PODRAZDELEN_ID TO 6;
SET GENERATOR GEN_SP_UPOLNOM_ID TO 11;
SET GENERATOR GEN_STRUCTURA_ID TO 17;
SET GENERATOR GEN_SP_ADMK_ID TO 8;
SET GENERATOR GEN_SP_ORG_ID TO 10;
SET GENERATOR GEN_SP_DOLGN_ORG_ID TO 6;
SET GENERATOR GEN_SP_UPOLNOM_ORG_ID TO 8;
SET GENERATOR GEN_SP_BANK_ID TO 4;
SET GENERATOR GEN_SP_POLUCHAT_ID TO 2;
SET GENERATOR GEN_SP_SSP_ID TO 4;
SET GENERATOR GEN_SP_OBST_OTYAG_ID TO 7;
SET GENERATOR GEN_SP_PR_OTLOGEN_RASS_ID TO 6;
SET GENERATOR GEN_SP_DOC_RASS_ID TO 9;
SET GENERATOR GEN_SP_OSNOVAN_OKONCH_IP_ID TO 6;
SET GENERATOR GEN_SP_DOC_PAY_ID TO 5;
SET GENERATOR GEN_SP_DOC_ID TO 8;
SET GENERATOR GEN_SP_NATIONALITY_ID TO 9;
SET GENERATOR GEN_SP_PUNKT_ID TO 7;
SET GENERATOR GEN_SP_STREET_ID TO 20;
SET GENERATOR GEN_ADRESS_ID TO 97;
SET GENERATOR GEN_ZASEDAN_KOMISS_ID TO 10;
SET GENERATOR GEN_STRUCTURE_KOMISS_ID TO 70;
SET GENERATOR GEN_REG_POST_ID TO 64;
SET GENERATOR GEN_DOC_DELO_ID TO 283;
SET GENERATOR GEN_OPRED_OTLOGEN_ID TO 8;
SET GENERATOR GEN_OPRED_PRIVOD_ID TO 3;
SET GENERATOR GEN_OPRED_ISTREBOVAN_ID TO 3;
SET GENERATOR GEN_OTVOD_ID TO 3;
SET GENERATOR GEN_OPRED_PODVED_ID TO 9;
SET GENERATOR GEN_OUT_DOC_ID TO 12;
SET GENERATOR GEN_OTMENA_POST_ID TO 15;
SET GENERATOR GEN_OPRED_ISPRAVLEN_ID TO 3;
SET GENERATOR GEN_EDITED_DOC_ID TO 3;
SET GENERATOR GEN_IP_ID TO 1;
SET GENERATOR GEN_PAYMENTS_ID TO 11;
SET GENERATOR GEN_DOC_RASS_ID TO 107;

/* ---------- Running numbers: the last case number, notice number and meeting number issued ---------- */
SET GENERATOR GEN_NN_REG_POST TO 61;
SET GENERATOR GEN_NOMER_IZV TO 50;
SET GENERATOR GEN_N_KOMISS TO 10;

COMMIT;
