// Geotechnical model library: its units are added beside this file.
