-- Code tables of the handset client, built into pvncode.db3 at build time.
-- The province is an invented one whose administrative divisions start with "99".
-- Columns: XTLB system category; DMLB code kind ('0034' city, '0050' district,
-- '0032' issuing authority, '1007' plate type); DMZ the code; DMSM1 district, authority or
-- plate-type name; DMSM2 the four-character division / archive-number prefix (cities and
-- authorities); DMSM3 the city name (cities, authorities) or, for a district, its city's code.
-- Columns a kind does not use are NULL.

BEGIN TRANSACTION;

CREATE TABLE FRM_CODE (
  XTLB  TEXT,
  DMLB  TEXT,
  DMZ   TEXT,
  DMSM1 TEXT,
  DMSM2 TEXT,
  DMSM3 TEXT
);

-- Cities.
INSERT INTO FRM_CODE VALUES ('00', '0034', '990100', NULL, '9901', '澜阳市');
INSERT INTO FRM_CODE VALUES ('00', '0034', '990200', NULL, '9902', '垣川市');
INSERT INTO FRM_CODE VALUES ('00', '0034', '990300', NULL, '9903', '岵山市');
INSERT INTO FRM_CODE VALUES ('00', '0034', '990400', NULL, '9904', '青岭市');
INSERT INTO FRM_CODE VALUES ('00', '0034', '990500', NULL, '9905', '白河市');

-- Districts. The city-level codes (99xx00) are stored as well and left out of district lists.
INSERT INTO FRM_CODE VALUES ('00', '0050', '990100', '市辖区', NULL, '990100');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990102', '中城区', NULL, '990100');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990103', '东城区', NULL, '990100');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990104', '西城区', NULL, '990100');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990111', '澜阳新区', NULL, '990100');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990200', '市辖区', NULL, '990200');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990202', '南岸区', NULL, '990200');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990203', '北岸区', NULL, '990200');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990221', '垣川县', NULL, '990200');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990300', '市辖区', NULL, '990300');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990302', '山城区', NULL, '990300');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990303', '溪口区', NULL, '990300');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990321', '云岭县', NULL, '990300');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990402', '岭东区', NULL, '990400');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990421', '青山县', NULL, '990400');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990502', '河滨区', NULL, '990500');
INSERT INTO FRM_CODE VALUES ('00', '0050', '990522', '白沙县', NULL, '990500');

-- Issuing authorities, by the four-character prefix of the division codes and archive numbers
-- they serve. Prefix 9900 (archives kept by the province) has none: the user picks one.
INSERT INTO FRM_CODE VALUES ('00', '0032', '岵A', '澜阳市车辆管理所', '9901', '澜阳市');
INSERT INTO FRM_CODE VALUES ('00', '0032', '岵B', '垣川市车辆管理所', '9902', '垣川市');
INSERT INTO FRM_CODE VALUES ('00', '0032', '岵C', '岵山市车辆管理所', '9903', '岵山市');
INSERT INTO FRM_CODE VALUES ('00', '0032', '岵D', '青岭市车辆管理所', '9904', '青岭市');
INSERT INTO FRM_CODE VALUES ('00', '0032', '岵E', '白河市车辆管理所', '9905', '白河市');

-- Plate types.
INSERT INTO FRM_CODE VALUES ('00', '1007', '01', '大型汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '02', '小型汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '03', '使馆汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '04', '领馆汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '05', '境外汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '06', '外籍汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '07', '普通摩托车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '08', '轻便摩托车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '13', '低速车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '14', '拖拉机', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '15', '挂车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '16', '教练汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '22', '临时行驶车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '51', '大型新能源汽车', NULL, NULL);
INSERT INTO FRM_CODE VALUES ('00', '1007', '52', '小型新能源汽车', NULL, NULL);

COMMIT;
